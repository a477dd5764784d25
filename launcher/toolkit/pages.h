// Page controls: a row of tabs over a stack of pages, one page shown at a
// time. Rows name the page control as the parent of its pages, and a page as
// the parent of the controls on it:
//
//   {PageControl1, "PageControl1", "", 0, 0, 349, 185},
//   {TabSheet1, "TabSheet1", "First", 0, 0, 0, 0, 0, &PageControl1},
//   {Memo1, "Memo1", "", 0, 0, 341, 157, 0, &TabSheet1},
//
// A page always fills the area under the tabs, whatever its row says; its
// caption is the text of its tab. The page shown stays shown until the user
// or the program chooses another, also while the form is hidden.
#pragma once

#include "toolkit/control.h"

#include <functional>
#include <vector>

class TTabSheet;

class TPageControl : public TControl {
public:
  TPageControl() = default;
  ~TPageControl() override;

  // Runs after the user has chosen another page by its tab.
  std::function<void()> OnChange;

  int PageCount() const noexcept { return static_cast<int>(pages_.size()); }
  TTabSheet& Page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }
  // Null while the control holds no page.
  TTabSheet* ActivePage() const noexcept { return active_; }
  // Shows the page and selects its tab; false for a page of another control.
  void SetActivePage(TTabSheet& page);

  // The area the pages fill, in the control's client coordinates.
  RECT DisplayRect() const;

  void SetBounds(int left, int top, int width, int height) override;

protected:
  TCreateParams CreateParams() const override;
  bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
  friend class TTabSheet;

  void AddPage(TTabSheet& page);
  void RemovePage(TTabSheet& page) noexcept;
  void PlacePages();
  int IndexOf(const TTabSheet& page) const noexcept;

  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
};

class TTabSheet : public TControl {
public:
  TTabSheet() = default;
  ~TTabSheet() override;

  TPageControl* PageControl() const noexcept { return pageControl_; }
  int PageIndex() const noexcept;

  // The control that always fills the page (a panel or a memo covering it).
  void SetClientControl(TControl& control);

protected:
  TCreateParams CreateParams() const override;
  void CreateWnd() override;
  bool InTabList() const noexcept override { return false; }
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  friend class TPageControl;

  void FillClient();

  TPageControl* pageControl_ = nullptr;
  TControl* client_ = nullptr;
};
