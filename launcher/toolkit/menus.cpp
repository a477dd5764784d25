#include "toolkit/menus.h"

#include "toolkit/handles.h"
#include "toolkit/text.h"

void TMenuItem::Click() {
  if (OnClick) OnClick();
}

void TPopupMenu::SetItems(std::span<const TMenuRow> rows) {
  items_.clear();
  for (const TMenuRow& row : rows) {
    row.item.name_ = row.name ? row.name : "";
    row.item.caption_ = row.caption ? row.caption : "";
    items_.push_back(&row.item);
  }
}

bool TPopupMenu::Popup(HWND owner, int screenX, int screenY) {
  // Built at each opening, so captions and states changed meanwhile show.
  TMenuHandle menu(CreatePopupMenu());
  if (!menu) return false;
  for (size_t i = 0; i < items_.size(); ++i) {
    const TMenuItem& item = *items_[i];
    if (item.IsLine()) {
      AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    } else {
      const std::wstring caption = Widen(item.Caption());
      AppendMenuW(menu.get(), MF_STRING | (item.Enabled() ? 0 : MF_GRAYED), i + 1, caption.c_str());
    }
  }
  // The menu closes properly on a click elsewhere only when its owner is in
  // the foreground.
  SetForegroundWindow(owner);
  const int chosen = static_cast<int>(
      TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                     screenX, screenY, 0, owner, nullptr));
  PostMessageW(owner, WM_NULL, 0, 0);
  menu.reset();
  if (chosen <= 0 || static_cast<size_t>(chosen) > items_.size()) return false;
  items_[static_cast<size_t>(chosen) - 1]->Click();
  return true;
}
