/*
 * Wraps the system list box, which itself holds the lines and the selection; nothing is cached
 * here. With no handle the count is 0, an item reads as empty, the selection is -1 and changes are
 * dropped. A selection by the user comes back as a reflected WM_COMMAND and ends in OnClick.
 */
#include "toolkit/lists.h"

#include "toolkit/text.h"

TListBox::TListBox() {
  SetColor(clWindow);
}

TControl::TCreateParams TListBox::CreateParams() const {
  return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
          false};
}

int TListBox::Count() const noexcept {
  return Handle() ? static_cast<int>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0)) : 0;
}

std::string TListBox::Item(int index) const {
  if (!Handle() || index < 0 || index >= Count()) return {};
  const auto length = SendMessageW(Handle(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length <= 0) return {};
  // LB_GETTEXT also writes a terminating null, hence the extra character; the resize below drops
  // it again.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto got = SendMessageW(Handle(), LB_GETTEXT, static_cast<WPARAM>(index),
                                reinterpret_cast<LPARAM>(text.data()));
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return Narrow(text);
}

void TListBox::Add(std::string_view text) {
  Insert(Count(), text);
}

void TListBox::Insert(int index, std::string_view text) {
  if (!Handle()) return;
  const std::wstring wide = Widen(text);
  SendMessageW(Handle(), LB_INSERTSTRING, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(wide.c_str()));
}

void TListBox::Delete(int index) {
  if (Handle() && index >= 0)
    SendMessageW(Handle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void TListBox::SetItem(int index, std::string_view text) {
  if (!Handle() || index < 0 || index >= Count()) return;
  const int selected = ItemIndex();
  // The line is replaced by deleting it and inserting the new text at the same index. Deleting the
  // selected line loses the selection, so the index is read beforehand and set again afterwards,
  // without running OnClick.
  Delete(index);
  Insert(index, text);
  if (selected == index) SetItemIndex(index);
}

void TListBox::Clear() {
  if (Handle()) SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
}

int TListBox::ItemIndex() const noexcept {
  return Handle() ? static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0)) : -1;
}

void TListBox::SetItemIndex(int index) {
  // LB_SETCURSEL notifies nobody: a selection by the program is silent.
  if (Handle()) SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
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
