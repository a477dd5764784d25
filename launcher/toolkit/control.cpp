/*
 * Ties a C++ control to a Windows window that may be made long after the object. Create records
 * the row's values and marks the control deferred; MakeWindow later builds the window from them,
 * parents first. Until then setters such as SetBounds and SetVisible change the kept fields;
 * afterwards they act on the window, and the state is read back from it. Messages that a child
 * window sends to its parent are handed by WndProc to the child's own Reflected. Fonts are pushed
 * down to the children, while colours are looked up through the parents.
 */
#include "toolkit/control.h"

#include "toolkit/application.h"
#include "toolkit/dispatch.h"
#include "toolkit/dpi.h"
#include "toolkit/errors.h"
#include "toolkit/forms.h"
#include "toolkit/text.h"

#include <commctrl.h>

#include <algorithm>
#include <span>
#include <vector>

namespace {

// The children of `parent` that are in its tab list, in the order Tab visits
// them: the system's z-order of child windows, top first. The form's own list
// names its controls without asking the system for each window's property
// (one round trip per child, per move, when SetButton places 24 buttons).
std::vector<HWND> TabList(HWND parent, std::span<TControl* const> known) {
  std::vector<HWND> list;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const auto found = std::find_if(known.begin(), known.end(), [child](const TControl* c) {
      return c->HandleAllocated() && c->Window() == child;
    });
    const TControl* control = found != known.end() ? *found : TControl::FromHandle(child);
    if (control && control->IsInTabList()) list.push_back(child);
  }
  return list;
}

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

} // namespace

TControl::TControl() {
  // A font set on the control itself cuts it loose from the parent's font; one handed down by the
  // parent, marked by applyingParentFont_, does not.
  font_.OnChange = [this] {
    if (!applyingParentFont_) parentFont_ = false;
    ApplyFont();
  };
}

TControl::~TControl() {
  if (form_ && form_ != this) form_->RemoveControl(*this);
  if (const HWND window = handle_.get()) {
    // Unbound first, so that the messages DestroyWindow sends no longer reach this half-destroyed
    // object.
    Unbind();
    DestroyWindow(window);
  }
}

// A subclassed system control carries its object in a window property, a toolkit class in the
// window's user data. The class procedure is compared before the user data is read, because a
// window of some other class may keep anything in that slot, and it would be cast to a control.
TControl* TControl::FromHandle(HWND window) noexcept {
  if (!window) return nullptr;
  if (HANDLE control = GetPropW(window, kControlProperty)) return static_cast<TControl*>(control);
  if (reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC)) == ToolkitWindowProc)
    return reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return nullptr;
}

void TControl::Bind(HWND window) noexcept {
  handle_.reset(window);
  if (subclassed_) {
    SetPropW(window, kControlProperty, this);
    SetWindowSubclass(window, ToolkitSubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  } else
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void TControl::Unbind() noexcept {
  const HWND window = handle_.release();
  if (!window) return;
  if (subclassed_) {
    RemoveWindowSubclass(window, ToolkitSubclassProc, kSubclassId);
    RemovePropW(window, kControlProperty);
  } else
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

// Not a plain getter: asking a deferred control has the form make its controls' windows, so code
// that can do without a window tests HandleAllocated() instead.
HWND TControl::Handle() const {
  if (form_ && (deferred_ || form_ == this)) form_->MakeControlWindows();
  return handle_.get();
}

void TControl::Create(TForm& form, TControl& parent, const TControlRow& row) {
  if (form_) throw EToolkitError("control created twice: " + std::string(row.name));
  name_ = row.name ? row.name : "";
  form_ = &form;
  parent_ = &parent;
  id_ = row.id ? row.id : form.NextFreeId();
  caption_ = row.caption ? row.caption : "";
  bounds_ = {row.left, row.top, row.left + row.width, row.top + row.height};
  form.controls_.push_back(this);
  font_.SetDpi(form.Dpi());
  // Without the flag, copying the parent's font would look like a font of the control's own and
  // clear parentFont_.
  applyingParentFont_ = true;
  font_.Assign(parent.Font());
  applyingParentFont_ = false;
  deferred_ = true;
  Application.WindowDeferred();
  // A control added to a form whose windows exist gets its own at once.
  if (form.controlsMade_) MakeWindow();
}

// The parent's window is made first, as CreateWindowExW needs its handle. Clearing deferred_
// before the creation makes a nested call return at once; a failed creation sets it again, so a
// later call can retry.
void TControl::MakeWindow() {
  if (!deferred_) return;
  if (parent_->deferred_) parent_->MakeWindow();
  deferred_ = false;
  const TCreateParams params = CreateParams();
  subclassed_ = !params.ownClass;
  if (params.ownClass) RegisterToolkitClass(params.className);
  DWORD style = params.style | WS_CHILD;
  if (visible_) style |= WS_VISIBLE;
  if (!enabled_) style |= WS_DISABLED;
  // A negative tabStop_ means that nobody has set it, which leaves the style from CreateParams
  // alone; 0 and 1 override it.
  if (tabStop_ >= 0) style = tabStop_ ? style | WS_TABSTOP : style & ~WS_TABSTOP;
  const std::wstring caption = Widen(caption_);
  const RECT place = ScaleBounds(bounds_.left, bounds_.top, bounds_.right - bounds_.left,
                                 bounds_.bottom - bounds_.top, Dpi());
  const HWND window =
      CreateWindowExW(params.exStyle, params.className, caption.c_str(), style, place.left,
                      place.top, place.right - place.left, place.bottom - place.top,
                      parent_->Window(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)),
                      GetModuleHandleW(nullptr), params.ownClass ? this : nullptr);
  if (!window) {
    deferred_ = true;
    ThrowLastError("CreateWindowEx " + name_);
  }
  if (subclassed_) Bind(window);
  // From here on the window holds them.
  caption_ = std::string();
  ApplyFont();
  CreateWnd();
  if (hintRegistered_) form_->UpdateHint(*this);
}

void TControl::CreateTopLevel(const wchar_t* className, std::string_view caption, DWORD style,
                              DWORD exStyle, HWND owner, const RECT& outer) {
  subclassed_ = false;
  RegisterToolkitClass(className);
  const std::wstring text = Widen(caption);
  const HWND window = CreateWindowExW(exStyle, className, text.c_str(), style, outer.left,
                                      outer.top, outer.right - outer.left, outer.bottom - outer.top,
                                      owner, nullptr, GetModuleHandleW(nullptr), this);
  if (!window) ThrowLastError("CreateWindowEx " + Narrow(className));
}

std::string TControl::Caption() const {
  const HWND window = handle_.get();
  if (!window) return caption_;
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  // GetWindowTextLengthW may report more than there is, so the text is cut to the count actually
  // copied.
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return Narrow(text);
}

bool TControl::SetCaption(std::string_view caption) {
  // Kept until the window is made; a form's own window is not made for it.
  const HWND window = handle_.get();
  if (!window) {
    // With neither a window nor one to come, there is nowhere to keep the text.
    if (!deferred_ && !windowPending_) return false;
    caption_ = caption;
    return true;
  }
  return SetWindowTextW(window, Widen(caption).c_str());
}

int TControl::Dpi() const noexcept {
  return form_ ? form_->dpi_ : kDesignDpi;
}

// In design pixels: the window's place while it exists, else the one kept.
RECT TControl::DesignBounds() const noexcept {
  return HandleAllocated() ? UnscaleRect(BoundsInParent(Window()), Dpi()) : bounds_;
}

int TControl::Left() const noexcept {
  return DesignBounds().left;
}
int TControl::Top() const noexcept {
  return DesignBounds().top;
}

int TControl::Width() const noexcept {
  const RECT rect = DesignBounds();
  return rect.right - rect.left;
}

int TControl::Height() const noexcept {
  const RECT rect = DesignBounds();
  return rect.bottom - rect.top;
}

// Takes design pixels, while PlaceWindow takes the window's own. bounds_ is in design pixels, so
// it is stored here unscaled, and PlaceWindow has to scale back before it stores.
bool TControl::SetBounds(int left, int top, int width, int height) {
  if (!HandleAllocated()) {
    if (!deferred_) return false;
    bounds_ = {left, top, left + width, top + height};
    return true;
  }
  return PlaceWindow(ScaleBounds(left, top, width, height, Dpi()));
}

bool TControl::PlaceWindow(const RECT& place) {
  // A window not made yet keeps the place in design pixels until it is.
  if (!HandleAllocated()) {
    if (!deferred_) return false;
    bounds_ = UnscaleRect(place, Dpi());
    return true;
  }
  // Moving a window to where it is still costs the system a full move.
  const RECT now = BoundsInParent(Window());
  if (EqualRect(&now, &place)) return true;
  return SetWindowPos(Window(), nullptr, place.left, place.top, place.right - place.left,
                      place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

bool TControl::Visible() const noexcept {
  if (!HandleAllocated()) return deferred_ && visible_;
  // Tests this window's own style bit, so a control on a hidden parent still counts as visible,
  // unlike with IsWindowVisible.
  return GetWindowLongW(Window(), GWL_STYLE) & WS_VISIBLE;
}

bool TControl::SetVisible(bool visible) {
  if (!HandleAllocated()) {
    // Kept for MakeWindow; the result says whether a window is still to come.
    visible_ = visible;
    return deferred_;
  }
  ShowWindow(Window(), visible ? SW_SHOWNA : SW_HIDE);
  return true;
}

bool TControl::Enabled() const noexcept {
  if (!HandleAllocated()) return deferred_ && enabled_;
  return IsWindowEnabled(Window());
}

bool TControl::SetEnabled(bool enabled) {
  if (!HandleAllocated()) {
    enabled_ = enabled;
    return deferred_;
  }
  EnableWindow(Window(), enabled);
  return true;
}

bool TControl::IsInTabList() const noexcept {
  return InTabList();
}

void TControl::SetHint(std::string hint) {
  hint_ = std::move(hint);
  HintChanged();
}

void TControl::SetShowHint(bool show) {
  showHint_ = show;
  HintChanged();
}

void TControl::HintChanged() {
  if (!form_ || form_ == this) return;
  // A control that never had a tool-tip needs none removed: the form's
  // tool-tip window is made only once some control has a hint to show.
  const bool shows = showHint_ && !hint_.empty();
  if (!shows && !hintRegistered_) return;
  // A registered hint that is cleared gets this far once more, so that UpdateHint learns of it.
  hintRegistered_ = shows;
  // A tool names its control's window: one not made yet gets its tool when
  // it is, so that setting hints makes no windows.
  if (HandleAllocated()) form_->UpdateHint(*this);
}

// The position is counted afresh from the window order, so there is no stored number to keep in
// step. Asking for it can make the windows.
int TControl::TabOrder() const {
  if (!Handle() || !InTabList()) return -1;
  const std::vector<HWND> list = TabList(GetParent(Window()), KnownControls());
  const auto found = std::find(list.begin(), list.end(), Window());
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool TControl::SetTabOrder(int order) {
  if (!Handle() || !InTabList()) return false;
  std::vector<HWND> list = TabList(GetParent(Window()), KnownControls());
  const auto now = std::find(list.begin(), list.end(), Window());
  const int current = now == list.end() ? -1 : static_cast<int>(now - list.begin());
  std::erase(list, Window());
  // The window itself is out of the list by now, so the place counts among the others. With A, B,
  // C, moving A to 1 leaves B, C and puts A after B, giving B, A, C. An order of 9 is cut to 2,
  // the end.
  const int place = std::clamp(order, 0, static_cast<int>(list.size()));
  // Already there: the list would come out as it is.
  if (current == place) return true;
  // The window goes right after the one that precedes it in the new order.
  const HWND after = place == 0 ? HWND_TOP : list[static_cast<size_t>(place) - 1];
  return SetWindowPos(Window(), after, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

bool TControl::TabStop() const noexcept {
  if (!HandleAllocated()) {
    if (!deferred_) return false;
    // With nothing set, CreateParams tells which style the window will get.
    return tabStop_ >= 0 ? tabStop_ == 1 : (CreateParams().style & WS_TABSTOP) != 0;
  }
  return GetWindowLongW(Window(), GWL_STYLE) & WS_TABSTOP;
}

bool TControl::SetTabStop(bool tabStop) {
  if (!HandleAllocated()) {
    tabStop_ = tabStop ? 1 : 0;
    return deferred_;
  }
  LONG style = GetWindowLongW(Window(), GWL_STYLE);
  style = tabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP;
  SetWindowLongW(Window(), GWL_STYLE, style);
  return true;
}

std::span<TControl* const> TControl::KnownControls() const noexcept {
  if (!form_) return {};
  return form_->controls_;
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  if (parentFont && parent_ && parent_ != this) {
    applyingParentFont_ = true;
    font_.Assign(parent_->Font());
    applyingParentFont_ = false;
  }
}

void TControl::SetColor(TColor color) {
  color_ = color;
  parentColor_ = false;
  Invalidate();
}

TColor TControl::EffectiveColor() const noexcept {
  const TControl* control = this;
  // A control that is its own parent ends the chain; without that test the loop would not stop.
  while (control->parentColor_ && control->parent_ && control->parent_ != control)
    control = control->parent_;
  return control->color_;
}

// The brush belongs to the control whose colour it shows, so callers must not delete it. It is
// cached by RGB value, so a changed system colour makes a new brush at the next call.
HBRUSH TControl::BackgroundBrush() const {
  if (parentColor_ && parent_ && parent_ != this) return parent_->BackgroundBrush();
  if (!brush_ || brushColor_ != ColorToRGB(color_)) {
    brushColor_ = ColorToRGB(color_);
    brush_.reset(CreateSolidBrush(brushColor_));
  }
  return brush_.get();
}

LRESULT TControl::EraseBackground(HDC dc) {
  RECT client{};
  GetClientRect(Window(), &client);
  FillRect(dc, &client, BackgroundBrush());
  return 1;
}

// Answers a WM_CTLCOLOR message: the system control draws its text with the colours set in dc and
// fills its background with the returned brush.
HBRUSH TControl::ColorBrush(HDC dc) {
  SetTextColor(dc, ColorToRGB(font_.Color()));
  SetBkColor(dc, ColorToRGB(EffectiveColor()));
  return BackgroundBrush();
}

void TControl::ApplyFont() {
  if (HandleAllocated()) {
    // Drawn again only when shown: a window not shown yet is drawn whole
    // when it is, and under Wine every redraw asked for costs a server call.
    const HWND window = Window();
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()),
                 IsWindowVisible(window));
    FontChanged();
  }
  if (!form_) return;
  // A font changed here runs that child's own change handler, which calls ApplyFont again, so the
  // font travels down the tree. A child with a font of its own stops it there.
  for (TControl* child : form_->controls_) {
    if (child->parent_ == this && child != this && child->parentFont_) {
      child->applyingParentFont_ = true;
      child->font_.Assign(font_);
      child->applyingParentFont_ = false;
    }
  }
}

void TControl::FontChanged() {}

bool TControl::SetFocus() {
  return Handle() && ::SetFocus(Window()) != nullptr;
}

bool TControl::Focused() const noexcept {
  return HandleAllocated() && GetFocus() == handle_.get();
}

void TControl::Invalidate() {
  if (HandleAllocated()) InvalidateRect(handle_.get(), nullptr, TRUE);
}

LRESULT TControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  // A subclassed window must pass the message on to the system control's own procedure; with
  // DefWindowProcW a button would neither draw nor click.
  if (subclassed_) return DefSubclassProc(handle_.get(), message, wParam, lParam);
  return DefWindowProcW(handle_.get(), message, wParam, lParam);
}

// Runs on the child, with a message its parent received. True means that `result` is the answer;
// false lets the parent go on to its default handling. The base answers only the colour messages.
bool TControl::Reflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    result = reinterpret_cast<LRESULT>(ColorBrush(reinterpret_cast<HDC>(wParam)));
    return true;
  }
  return false;
}

LRESULT TControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND from = nullptr;
  switch (message) {
  case WM_COMMAND:
  case WM_HSCROLL:
  case WM_VSCROLL:
    // Null for a menu command or the window's own scroll bar, which then goes on to
    // DefaultHandler.
    from = reinterpret_cast<HWND>(lParam);
    break;
  case WM_NOTIFY:
    from = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    break;
  case WM_DRAWITEM:
    from = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    break;
  case WM_CLOSE:
    // A multi-line field posts this to its parent on Esc, as in a dialog;
    // it means the form, and a container must not be destroyed by it.
    if (form_ && form_ != this && form_->Handle()) {
      PostMessageW(form_->Handle(), WM_CLOSE, 0, 0);
      return 0;
    }
    break;
  case WM_SETCURSOR:
    // DefWindowProcW offers a child's message to the parent first, so wParam is compared to leave
    // the child's cursor to the child.
    if (cursor_ != crDefault && reinterpret_cast<HWND>(wParam) == Window() &&
        LOWORD(lParam) == HTCLIENT) {
      ::SetCursor(LoadCursorW(nullptr, cursor_ == crHandPoint ? IDC_HAND : IDC_ARROW));
      return TRUE;
    }
    break;
  default:
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
      from = reinterpret_cast<HWND>(lParam);
    break;
  }
  if (from && from != Window()) {
    if (TControl* child = FromHandle(from)) {
      LRESULT result = 0;
      if (child->Reflected(message, wParam, lParam, result)) return result;
    }
  }
  return DefaultHandler(message, wParam, lParam);
}
