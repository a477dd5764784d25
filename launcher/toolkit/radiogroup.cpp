#include "toolkit/buttons.h"
#include "toolkit/dpi.h"

#include "toolkit/errors.h"
#include "toolkit/text.h"

#include <algorithm>

TRadioGroup::TRadioGroup() = default;
TRadioGroup::~TRadioGroup() = default;

namespace {

// Room above the first row for the group's caption, and around the items.
constexpr int kCaptionRoom = 14;
constexpr int kMargin = 8;

} // namespace

TControl::TCreateParams TRadioGroup::CreateParams() const {
  return {L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT, false};
}

void TRadioGroup::CreateWnd() {
  BuildButtons();
}

void TRadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  const int previous = itemIndex_;
  // The selection is kept by position, not by text. With item 2 selected, a new list of two items
  // resets it to -1, and OnClick runs once the new buttons stand.
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
  BuildButtons();
  if (itemIndex_ != previous && OnClick) OnClick();
}

void TRadioGroup::SetColumns(int columns) {
  // At least 1, because Arrange divides by it.
  columns_ = std::max(1, columns);
  Arrange();
}

void TRadioGroup::BuildButtons() {
  buttons_.clear();
  // The window's making builds them.
  Apply([this](HWND window) {
    const HFONT font = Font().Handle();
    for (size_t i = 0; i < items_.size(); ++i) {
      const std::wstring caption = Widen(items_[i]);
      // The first button opens the group: Tab reaches it, the arrows move on.
      const DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON |
                          (i == 0 ? WS_GROUP | WS_TABSTOP : 0) | (Enabled() ? 0 : WS_DISABLED);
      TWindowHandle button(CreateWindowExW(0, L"BUTTON", caption.c_str(), style, 0, 0, 0, 0, window,
                                           reinterpret_cast<HMENU>(i + 1),
                                           GetModuleHandleW(nullptr), nullptr));
      if (!button) ThrowLastError("CreateWindowEx " + Name());
      SendMessageW(button.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      buttons_.push_back(std::move(button));
    }
    Arrange();
    ShowSelection();
  });
}

void TRadioGroup::Arrange() {
  if (buttons_.empty()) return;
  Apply([this](HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const int count = static_cast<int>(buttons_.size());
    const int rows = (count + columns_ - 1) / columns_;
    const int margin = ScaleToDpi(kMargin, Dpi()), captionRoom = ScaleToDpi(kCaptionRoom, Dpi());
    const int width = std::max(1, static_cast<int>(client.right - 2 * margin) / columns_);
    const int height =
        std::max(1, static_cast<int>(client.bottom - captionRoom - margin / 2) / rows);
    for (int i = 0; i < count; ++i) {
      // Filled column by column, as a radio group lists its items.
      const int column = i / rows;
      const int row = i % rows;
      SetWindowPos(buttons_[static_cast<size_t>(i)].get(), nullptr, margin + column * width,
                   captionRoom + row * height, width, std::min(height, ScaleToDpi(20, Dpi())),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
  });
}

void TRadioGroup::ShowSelection() {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const bool selected = static_cast<int>(i) == itemIndex_;
    SendMessageW(buttons_[i].get(), BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
    // Tab lands on the selected item, as in any radio group.
    LONG style = GetWindowLongW(buttons_[i].get(), GWL_STYLE);
    // With nothing selected the first button takes the tab stop, so the keyboard can still reach
    // the group.
    const bool stop = itemIndex_ < 0 ? i == 0 : selected;
    style = stop ? style | WS_TABSTOP : style & ~WS_TABSTOP;
    SetWindowLongW(buttons_[i].get(), GWL_STYLE, style);
  }
}

// An index out of range means no selection, and setting the current one again is silent. Without
// buttons the index is just kept, and BuildButtons shows it later.
void TRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  ShowSelection();
  if (OnClick) OnClick();
}

void TRadioGroup::SetEnabled(bool enabled) {
  for (const TWindowHandle& button : buttons_)
    EnableWindow(button.get(), enabled);
  TControl::SetEnabled(enabled);
}

void TRadioGroup::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  Arrange();
}

void TRadioGroup::FontChanged() {
  for (const TWindowHandle& button : buttons_)
    SendMessageW(button.get(), WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
}

LRESULT TRadioGroup::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_COMMAND:
    if (HIWORD(wParam) == BN_CLICKED) {
      // An automatic radio button checks itself before it reports the click, so its check state
      // can be read here. A click on the item already selected changes nothing and does not run
      // OnClick.
      const int index = static_cast<int>(LOWORD(wParam)) - 1;
      if (index >= 0 && index < static_cast<int>(buttons_.size()) &&
          SendMessageW(buttons_[static_cast<size_t>(index)].get(), BM_GETCHECK, 0, 0) ==
              BST_CHECKED &&
          index != itemIndex_) {
        itemIndex_ = index;
        ShowSelection();
        if (OnClick) OnClick();
      }
      return 0;
    }
    break;
  case WM_ERASEBKGND:
    // The form clips its children, so the group paints its own inside.
    return EraseBackground(reinterpret_cast<HDC>(wParam));
  case WM_NCHITTEST:
    // A group box lets the mouse through; the items inside must get it.
    return HTCLIENT;
  default:
    // The buttons ask their parent for colours with these messages, whose numbers are consecutive;
    // the answer is the brush for their background.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
      return reinterpret_cast<LRESULT>(ColorBrush(reinterpret_cast<HDC>(wParam)));
    break;
  }
  return TControl::WndProc(message, wParam, lParam);
}
