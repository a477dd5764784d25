#include "toolkit/control.h"

#include "toolkit/dpi.h"
#include "toolkit/errors.h"
#include "toolkit/tooltips.h"

#include <algorithm>
#include <iterator>

namespace {

// In the window's own pixels.
RECT BoundsInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // GetParent returns the owner for a top-level window, so the WS_CHILD test keeps such a window
  // in screen coordinates.
  if (const HWND parent = GetParent(window);
      parent && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

constexpr UINT kRestack = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

bool InTabListOf(const TWindow* window) noexcept {
  return static_cast<const TControl*>(window)->IsInTabList();
}

} // namespace

TControl::TControl() = default;

TControl::~TControl() {
  if (host_) host_->ToolTips().Remove(*this);
}

TControl* TControl::FromHandle(HWND window) noexcept {
  return dynamic_cast<TControl*>(TWindow::FromHandle(window));
}

HWND TControl::EnsureWindow() {
  if (!Window() && host_) host_->EnsureWindow();
  return Window();
}

void TControl::Create(TControlHost& host, TWindow& parent, const TControlRow& row) {
  if (host_) throw EToolkitError("control created twice: " + std::string(row.name));
  SetName(row.name ? row.name : "");
  host_ = &host;
  SetParent(parent);
  id_ = row.id ? row.id : host.FreeControlId();
  SetCaption(row.caption ? row.caption : "");
  kept_.bounds = {row.left, row.top, row.left + row.width, row.top + row.height};
  Font().SetDpi(Dpi());
  TakeParentFont();
  host.ControlAdded(*this);
}

void TControl::MakeOwnWindow() {
  if (Window() || !host_) return;
  MakeOwnWindowOf(*Parent());
  const TCreateParams params = CreateParams();
  DWORD style = params.style | WS_CHILD;
  if (kept_.visible) style |= WS_VISIBLE;
  if (!kept_.enabled) style |= WS_DISABLED;
  const RECT& bounds = kept_.bounds;
  const RECT place = ScaleBounds(bounds.left, bounds.top, bounds.right - bounds.left,
                                 bounds.bottom - bounds.top, Dpi());
  const HWND parent = Parent()->Window();
  CreateBoundWindow(params.className, params.ownClass, Caption(), style, params.exStyle, parent,
                    place, id_);
  TakeStackPlace();
  ApplyFont();
  CreateWnd();
  ApplyHint();
}

TControl* TControl::MadeSiblingBefore() noexcept {
  TControl* before = nullptr;
  for (TWindow* sibling : Siblings()) {
    if (sibling == this) break;
    if (sibling->Window()) before = static_cast<TControl*>(sibling);
  }
  return before;
}

bool TControl::MadeSiblingAfter() noexcept {
  const std::vector<TWindow*>& siblings = Siblings();
  const auto at = std::find(siblings.begin(), siblings.end(), this);
  return at != siblings.end() &&
         std::any_of(std::next(at), siblings.end(), [](TWindow* w) { return w->Window(); });
}

void TControl::TakeStackPlace() {
  // A new window is stacked below its siblings: right unless a sibling that
  // follows it was made first.
  if (!MadeSiblingAfter()) return;
  const TControl* before = MadeSiblingBefore();
  SetWindowPos(Window(), before ? before->Window() : HWND_TOP, 0, 0, 0, 0, kRestack);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  kept_.bounds = {left, top, left + width, top + height};
  ApplyPlace(ScaleBounds(left, top, width, height, Dpi()));
}

void TControl::PlaceWindow(const RECT& place) {
  kept_.bounds = UnscaleRect(place, Dpi());
  ApplyPlace(place);
}

void TControl::ApplyPlace(const RECT& place) {
  Apply([&place](HWND window) {
    // Moving a window to where it is still costs the system a full move.
    const RECT now = BoundsInParent(window);
    if (EqualRect(&now, &place)) return;
    SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  });
}

void TControl::SetVisible(bool visible) {
  kept_.visible = visible;
  Apply([visible](HWND window) { ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE); });
}

void TControl::SetEnabled(bool enabled) {
  kept_.enabled = enabled;
  Apply([enabled](HWND window) { EnableWindow(window, enabled); });
}

void TControl::SetHint(std::string hint) {
  kept_.hint = std::move(hint);
  ApplyHint();
}

void TControl::SetShowHint(bool show) {
  kept_.showHint = show;
  ApplyHint();
}

void TControl::ApplyHint() {
  if (!host_) return;
  // A control that never had a tool-tip needs none removed: the form's
  // tool-tip window is made only once some control has a hint to show.
  const bool shows = kept_.showHint && !kept_.hint.empty();
  if (!shows && !hintShown_) return;
  hintShown_ = shows;
  Apply([this, shows](HWND) {
    if (shows)
      host_->ToolTips().Add(*this, kept_.hint);
    else
      host_->ToolTips().Remove(*this);
  });
}

int TControl::TabOrder() const noexcept {
  if (!Parent() || !InTabList()) return -1;
  int index = 0;
  for (const TWindow* sibling : Parent()->Children()) {
    if (sibling == this) return index;
    if (InTabListOf(sibling)) ++index;
  }
  return -1;
}

void TControl::SetTabOrder(int order) {
  const int current = TabOrder();
  if (current < 0) return;
  std::vector<TWindow*>& siblings = Siblings();
  std::vector<TWindow*> list; // the tab list without the control
  for (TWindow* sibling : siblings)
    if (sibling != this && InTabListOf(sibling)) list.push_back(sibling);
  const int place = std::clamp(order, 0, static_cast<int>(list.size()));
  // Already there: the list would come out as it is.
  if (place == current) return;
  std::erase(siblings, this);
  // First among its siblings, or right after the one that precedes it in
  // the new order, as the window is then stacked.
  const auto at = place == 0 ? siblings.begin()
                             : std::next(std::find(siblings.begin(), siblings.end(),
                                                   list[static_cast<size_t>(place) - 1]));
  siblings.insert(at, this);
  // The window goes right after the sibling that now precedes it.
  Apply([this](HWND window) {
    const TControl* before = MadeSiblingBefore();
    SetWindowPos(window, before ? before->Window() : HWND_TOP, 0, 0, 0, 0, kRestack);
  });
}

void TControl::SetFocus() {
  if (EnsureWindow()) ::SetFocus(Window());
}

LRESULT TControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A multi-line field posts WM_CLOSE to its parent on Esc, as in a dialog;
  // it means the form, and a container must not be destroyed by it.
  if (message == WM_CLOSE) {
    const TWindow* form = this;
    while (form->Parent())
      form = form->Parent();
    if (form->Window()) {
      PostMessageW(form->Window(), WM_CLOSE, 0, 0);
      return 0;
    }
  }
  return TWindow::WndProc(message, wParam, lParam);
}
