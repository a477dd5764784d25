// Buttons: push buttons, picture buttons, check boxes and radio groups.
#pragma once

#include "toolkit/control.h"
#include "toolkit/painted.h"

#include <functional>
#include <string>
#include <vector>

// The controls' constructors and destructors are made out of line: a form
// holds dozens of controls, and inline ones would be expanded in each form.
class TButton : public TControl {
public:
  TButton();
  ~TButton() override;

  // A click by mouse, Space, Enter (default button), Esc (cancel button)
  // or access key; Click() does the same from the program.
  std::function<void()> OnClick;
  // Sets the form's ModalResult (when the button has one), then runs OnClick.
  virtual void Click();

  // Enter presses the default button wherever the focus is, unless the focus
  // is on another push button; Esc presses the cancel button.
  bool Default() const noexcept;
  void SetDefault(bool isDefault);
  bool Cancel() const noexcept;
  void SetCancel(bool isCancel);
  TModalResult ModalResult() const noexcept { return modalResult_; }
  void SetModalResult(TModalResult result) noexcept { modalResult_ = result; }

  // An icon left of the caption: 16 x 16 pixels at 96 DPI, scaled with the
  // form's DPI, each size made from the icon's own images (TIcon::Sized). An
  // empty icon shows none.
  void SetIcon(const TIcon& icon);
  // The icon the window shows, at its present size; null without one.
  HICON ShownIcon() const noexcept { return shownIcon_.get(); }

  void SetBounds(int left, int top, int width, int height) override;

protected:
  TCreateParams CreateParams() const override;
  void CreateWnd() override;
  bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  // The window shows whether Enter presses the button.
  void ApplyDefaultStyle();
  // Gives the window the icon at the form's DPI, made again when that changed.
  void ShowIcon();

  TModalResult modalResult_ = mrNone;
  TIcon icon_;
  TIconHandle shownIcon_;
  int shownDpi_ = 0;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel };

// A push button with a picture left of its caption. The OK kind shows the
// toolkit's check-mark, is the default button and ends a modal form with OK;
// the Cancel kind shows its cross, is the cancel button and ends with Cancel.
class TBitBtn : public TButton {
public:
  TBitBtn();
  ~TBitBtn() override;

  TBitBtnKind Kind() const noexcept { return kind_; }
  void SetKind(TBitBtnKind kind);
  TBitmap& Glyph();

protected:
  void CreateWnd() override;

private:
  void MakeKindGlyph();
  void ShowGlyph();

  TBitBtnKind kind_ = bkCustom;
  bool glyphPending_ = false; // the kind's picture is still to be drawn
  TBitmap glyph_;
};

// A flat picture button that never takes the focus (and is not in the tab
// list); it reacts to the mouse only.
class TSpeedButton : public TPaintedControl {
public:
  TSpeedButton();
  ~TSpeedButton() override;

  std::function<void()> OnClick;
  void Click();
  TBitmap& Glyph() noexcept { return glyph_; }

protected:
  TCreateParams CreateParams() const override;
  bool InTabList() const noexcept override { return false; }
  void CreateWnd() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PaintClient(HDC dc, const RECT& client) override;

private:
  TBitmap glyph_;
  bool pressed_ = false;
  bool tracking_ = false;
};

// A check box. OnClick runs whenever the ticked state changes, by the user
// or by the program.
class TCheckBox : public TControl {
public:
  TCheckBox();
  ~TCheckBox() override;

  std::function<void()> OnClick;
  bool Checked() const noexcept;
  void SetChecked(bool checked);

protected:
  TCreateParams CreateParams() const override;
  void CreateWnd() override;
  bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
  bool checked_ = false; // the state last set or reported
};

// A framed group of radio buttons, laid out in columns. OnClick runs whenever
// the selected item changes, by the user or by the program.
class TRadioGroup : public TControl {
public:
  TRadioGroup();
  ~TRadioGroup() override;

  std::function<void()> OnClick;

  const std::vector<std::string>& Items() const noexcept { return items_; }
  void SetItems(std::vector<std::string> items);
  int Columns() const noexcept { return columns_; }
  void SetColumns(int columns);
  // -1: no item selected.
  int ItemIndex() const noexcept { return itemIndex_; }
  void SetItemIndex(int index);

  void SetEnabled(bool enabled) override;
  void SetBounds(int left, int top, int width, int height) override;

protected:
  TCreateParams CreateParams() const override;
  void CreateWnd() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FontChanged() override;

private:
  void BuildButtons();
  void Arrange();
  void ShowSelection();

  std::vector<std::string> items_;
  std::vector<TWindowHandle> buttons_;
  int columns_ = 1;
  int itemIndex_ = -1;
};
