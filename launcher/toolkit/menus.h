// Pop-up menus. The items are the form's members, listed in rows:
//
//   const TMenuRow items[] = {{mnuForm, "mnuForm", "..."}, {N1, "N1", "-"}};
//   PopupMenu1.SetItems(items);
//
// A caption "-" makes a separator line.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include <windows.h>

class TMenuItem {
public:
  TMenuItem() = default;
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  const std::string& Name() const noexcept { return name_; }
  const std::string& Caption() const noexcept { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  bool IsLine() const noexcept { return caption_ == "-"; }
  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled) noexcept { enabled_ = enabled; }

  // Runs the item's OnClick, as choosing it does.
  void Click();

  std::function<void()> OnClick;

private:
  friend class TPopupMenu;
  std::string name_;
  std::string caption_;
  bool enabled_ = true;
};

struct TMenuRow {
  TMenuItem& item;
  const char* name;
  const char* caption;
};

class TPopupMenu {
public:
  TPopupMenu() = default;
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;

  void SetItems(std::span<const TMenuRow> rows);
  const std::vector<TMenuItem*>& Items() const noexcept { return items_; }

  // Whether a right click on the form opens the menu.
  bool AutoPopup() const noexcept { return autoPopup_; }
  void SetAutoPopup(bool autoPopup) noexcept { autoPopup_ = autoPopup; }

  // Shows the menu at a screen point, owned by `owner` (a form's window),
  // and runs the chosen item's OnClick after the menu has closed. False when
  // nothing was chosen.
  bool Popup(HWND owner, int screenX, int screenY);

private:
  std::vector<TMenuItem*> items_;
  bool autoPopup_ = true;
};
