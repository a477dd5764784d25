#include "toolkit/lists.h"

#include "toolkit/text.h"

TListBox::TListBox() {
  SetColor(clWindow);
}

TListBox::~TListBox() = default;

TControl::TCreateParams TListBox::CreateParams() const {
  return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
          false};
}

namespace {

void InsertLine(HWND window, int index, const std::string& text) {
  const std::wstring wide = Widen(text);
  SendMessageW(window, LB_INSERTSTRING, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(wide.c_str()));
}

} // namespace

void TListBox::CreateWnd() {
  for (const std::string& item : items_)
    InsertLine(Window(), -1, item);
  if (itemIndex_ >= 0) SendMessageW(Window(), LB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
}

std::string TListBox::Item(int index) const {
  if (index < 0 || index >= Count()) return {};
  return items_[static_cast<size_t>(index)];
}

void TListBox::Add(std::string_view text) {
  Insert(Count(), text);
}

void TListBox::Insert(int index, std::string_view text) {
  if (!Host() || index < -1 || index > Count()) return;
  const size_t at = index < 0 ? items_.size() : static_cast<size_t>(index);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::string(text));
  // As the list does: the selected line moves down with the lines above it.
  if (itemIndex_ >= static_cast<int>(at)) ++itemIndex_;
  Apply([index, this, at](HWND window) { InsertLine(window, index, items_[at]); });
}

void TListBox::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  if (itemIndex_ == index)
    itemIndex_ = -1;
  else if (itemIndex_ > index)
    --itemIndex_;
  Apply([index](HWND window) {
    SendMessageW(window, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  });
}

void TListBox::SetItem(int index, std::string_view text) {
  if (index < 0 || index >= Count()) return;
  const int selected = ItemIndex();
  Delete(index);
  Insert(index, text);
  if (selected == index) SetItemIndex(index);
}

void TListBox::Clear() {
  items_.clear();
  itemIndex_ = -1;
  Apply([](HWND window) { SendMessageW(window, LB_RESETCONTENT, 0, 0); });
}

int TListBox::ItemIndex() const noexcept {
  if (!Window()) return itemIndex_;
  return static_cast<int>(SendMessageW(Window(), LB_GETCURSEL, 0, 0));
}

void TListBox::SetItemIndex(int index) {
  itemIndex_ = index >= 0 && index < Count() ? index : -1;
  // LB_SETCURSEL notifies nobody: a selection by the program is silent.
  Apply(
      [index](HWND window) { SendMessageW(window, LB_SETCURSEL, static_cast<WPARAM>(index), 0); });
}

bool TListBox::Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND) {
    // The other notifications of the list box are answered too, but run nothing.
    if (HIWORD(wParam) == LBN_SELCHANGE && OnClick) OnClick();
    result = 0;
    return true;
  }
  return TControl::Reflected(message, wParam, lParam, result);
}
