#include "toolkit/pages.h"

#include "toolkit/errors.h"
#include "toolkit/text.h"

#include <commctrl.h>

#include <algorithm>

TPageControl::~TPageControl() {
  // Pages may outlive the control; without the reset their destructors would call RemovePage on a
  // destroyed object.
  for (TTabSheet* page : pages_)
    page->pageControl_ = nullptr;
}

TControl::TCreateParams TPageControl::CreateParams() const {
  // The pages are child windows of the tab control: clipping them keeps the
  // tabs from painting over them, and the control-parent style lets Tab move
  // into the shown page's controls.
  return {WC_TABCONTROLW, WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT,
          false};
}

int TPageControl::IndexOf(const TTabSheet& page) const noexcept {
  const auto found = std::find(pages_.begin(), pages_.end(), &page);
  return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

RECT TPageControl::DisplayRect() const {
  RECT rect{};
  Apply([&rect](HWND window) {
    GetClientRect(window, &rect);
    TabCtrl_AdjustRect(window, FALSE, &rect);
  });
  return rect;
}

void TPageControl::PlacePages() {
  const RECT area = DisplayRect();
  for (TTabSheet* page : pages_)
    page->PlaceWindow(area);
}

void TPageControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  PlacePages();
}

void TPageControl::AddPage(TTabSheet& page) {
  const std::wstring text = Widen(page.Caption());
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  const int index = PageCount();
  if (TabCtrl_InsertItem(Window(), index, &item) != index)
    ThrowLastError("TCM_INSERTITEM " + page.Name());
  pages_.push_back(&page);
  page.pageControl_ = this;
  // Adding a tab may add a row of tabs and so move the area under them.
  PlacePages();
  if (!active_)
    SetActivePage(page);
  else
    page.SetVisible(false);
}

void TPageControl::RemovePage(TTabSheet& page) noexcept {
  const int index = IndexOf(page);
  if (index < 0) return;
  pages_.erase(pages_.begin() + index);
  Apply([index](HWND window) { TabCtrl_DeleteItem(window, index); });
  if (active_ == &page) {
    active_ = nullptr;
    if (!pages_.empty()) SetActivePage(*pages_[std::min<std::size_t>(index, pages_.size() - 1)]);
  }
}

void TPageControl::SetActivePage(TTabSheet& page) {
  const int index = IndexOf(page);
  if (index < 0) return;
  // Only a page whose window is made is in the control.
  TabCtrl_SetCurSel(Window(), index);
  if (active_ == &page) return;
  // Show the new page before hiding the old one, so no moment shows neither.
  page.SetVisible(true);
  BringWindowToTop(page.Window());
  if (active_) active_->SetVisible(false);
  active_ = &page;
}

bool TPageControl::Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) {
    const int index = TabCtrl_GetCurSel(Window());
    if (index >= 0 && index < PageCount()) {
      SetActivePage(*pages_[static_cast<std::size_t>(index)]);
      if (OnChange) OnChange();
    }
    result = 0;
    return true;
  }
  return TControl::Reflected(message, wParam, lParam, result);
}

TTabSheet::~TTabSheet() {
  if (pageControl_) pageControl_->RemovePage(*this);
}

TControl::TCreateParams TTabSheet::CreateParams() const {
  return {L"TTabSheet", WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, true};
}

// The parent must be a page control; no parent at all throws as well.
void TTabSheet::CreateWnd() {
  auto* pages = dynamic_cast<TPageControl*>(Parent());
  if (!pages) throw EToolkitError("a tab sheet belongs in a page control: " + Name());
  pages->AddPage(*this);
}

int TTabSheet::PageIndex() const noexcept {
  return pageControl_ ? pageControl_->IndexOf(*this) : -1;
}

void TTabSheet::SetClientControl(TControl& control) {
  client_ = &control;
  FillClient();
}

void TTabSheet::FillClient() {
  if (!client_) return;
  Apply([this](HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    client_->PlaceWindow(rect);
  });
}

LRESULT TTabSheet::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_ERASEBKGND: {
    RECT rect{};
    GetClientRect(Window(), &rect);
    FillRect(reinterpret_cast<HDC>(wParam), &rect, BackgroundBrush());
    return TRUE;
  }
  case WM_SIZE:
    FillClient();
    break;
  case WM_SETTEXT: {
    // The caption is the tab's text: the tab follows every change.
    const LRESULT result = TControl::WndProc(message, wParam, lParam);
    if (const int index = PageIndex(); index >= 0) {
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(lParam));
      TabCtrl_SetItem(pageControl_->Window(), index, &item);
      // A longer text may wrap the tabs into another row.
      pageControl_->PlacePages();
    }
    return result;
  }
  default:
    break;
  }
  return TControl::WndProc(message, wParam, lParam);
}
