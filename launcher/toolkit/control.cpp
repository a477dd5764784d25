#include "toolkit/control.h"

#include "toolkit/application.h"
#include "toolkit/dispatch.h"
#include "toolkit/dpi.h"
#include "toolkit/errors.h"
#include "toolkit/forms.h"
#include "toolkit/text.h"

#include <commctrl.h>

namespace {

// In the window's own pixels.
RECT BoundsInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  if (const HWND parent = GetParent(window);
      parent && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

constexpr UINT kRestack = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

} // namespace

TControl::TControl(TForm* ownForm) : form_(ownForm) {
  font_.OnChange = [this] {
    if (!applyingParentFont_) kept_.parentFont = false;
    ApplyFont();
  };
}

TControl::~TControl() {
  if (form_ && form_ != this) {
    form_->ToolTips().Remove(*this);
    form_->ControlList().Remove(*this);
  }
  if (const HWND window = handle_.get()) {
    Unbind();
    DestroyWindow(window);
  }
}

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

HWND TControl::Handle() const {
  // A form's handle is asked for to use the form: its controls' too.
  if (form_ && (!handle_ || form_ == this)) form_->MakeControlWindows();
  return handle_.get();
}

int TControl::Dpi() const noexcept {
  return form_ ? form_->Dpi() : kDesignDpi;
}

void TControl::Create(TForm& form, TControl& parent, const TControlRow& row) {
  if (form_) throw EToolkitError("control created twice: " + std::string(row.name));
  name_ = row.name ? row.name : "";
  form_ = &form;
  parent_ = &parent;
  id_ = row.id ? row.id : form.ControlList().FreeId();
  kept_.caption = row.caption ? row.caption : "";
  kept_.bounds = {row.left, row.top, row.left + row.width, row.top + row.height};
  form.ControlList().Add(*this);
  font_.SetDpi(form.Dpi());
  applyingParentFont_ = true;
  font_.Assign(parent.Font());
  applyingParentFont_ = false;
  Application.WindowDeferred();
}

void TControl::MakeWindow() {
  if (handle_ || !form_) return;
  parent_->MakeWindow();
  const TCreateParams params = CreateParams();
  subclassed_ = !params.ownClass;
  if (params.ownClass) RegisterToolkitClass(params.className);
  DWORD style = params.style | WS_CHILD;
  if (kept_.visible) style |= WS_VISIBLE;
  if (!kept_.enabled) style |= WS_DISABLED;
  if (kept_.tabStop >= 0) style = kept_.tabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP;
  const std::wstring caption = Widen(kept_.caption);
  const RECT& bounds = kept_.bounds;
  const RECT place = ScaleBounds(bounds.left, bounds.top, bounds.right - bounds.left,
                                 bounds.bottom - bounds.top, Dpi());
  const HWND window =
      CreateWindowExW(params.exStyle, params.className, caption.c_str(), style, place.left,
                      place.top, place.right - place.left, place.bottom - place.top,
                      parent_->Window(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)),
                      GetModuleHandleW(nullptr), params.ownClass ? this : nullptr);
  if (!window) ThrowLastError("CreateWindowEx " + name_);
  if (subclassed_) Bind(window);
  TakeStackPlace();
  ApplyFont();
  CreateWnd();
  ApplyHint();
}

void TControl::TakeStackPlace() {
  // A new window is stacked below its siblings: right unless a sibling that
  // follows it in the list was made first.
  const TControlList& list = form_->ControlList();
  if (!list.MadeSiblingAfter(*this)) return;
  const TControl* before = list.MadeSiblingBefore(*this);
  SetWindowPos(handle_.get(), before ? before->Window() : HWND_TOP, 0, 0, 0, 0, kRestack);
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
  if (!window) return kept_.caption;
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return Narrow(text);
}

bool TControl::SetCaption(std::string_view caption) {
  kept_.caption = caption;
  return Apply([&](HWND window) { return SetWindowTextW(window, Widen(caption).c_str()); });
}

int TControl::Width() const noexcept {
  const RECT rect = DesignBounds();
  return rect.right - rect.left;
}

int TControl::Height() const noexcept {
  const RECT rect = DesignBounds();
  return rect.bottom - rect.top;
}

bool TControl::SetBounds(int left, int top, int width, int height) {
  kept_.bounds = {left, top, left + width, top + height};
  return ApplyPlace(ScaleBounds(left, top, width, height, Dpi()));
}

bool TControl::PlaceWindow(const RECT& place) {
  kept_.bounds = UnscaleRect(place, Dpi());
  return ApplyPlace(place);
}

bool TControl::ApplyPlace(const RECT& place) {
  return Apply([&place](HWND window) {
    // Moving a window to where it is still costs the system a full move.
    const RECT now = BoundsInParent(window);
    if (EqualRect(&now, &place)) return true;
    return SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left,
                        place.bottom - place.top,
                        SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER) != 0;
  });
}

bool TControl::SetVisible(bool visible) {
  kept_.visible = visible;
  return Apply([visible](HWND window) { ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE); });
}

bool TControl::SetEnabled(bool enabled) {
  kept_.enabled = enabled;
  return Apply([enabled](HWND window) { EnableWindow(window, enabled); });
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
  if (!form_ || form_ == this) return;
  // A control that never had a tool-tip needs none removed: the form's
  // tool-tip window is made only once some control has a hint to show.
  const bool shows = kept_.showHint && !kept_.hint.empty();
  if (!shows && !hintShown_) return;
  hintShown_ = shows;
  Apply([this, shows](HWND) {
    if (shows)
      form_->ToolTips().Add(*this, kept_.hint);
    else
      form_->ToolTips().Remove(*this);
  });
}

int TControl::TabOrder() const noexcept {
  return form_ && form_ != this ? form_->ControlList().TabIndex(*this) : -1;
}

bool TControl::SetTabOrder(int order) {
  if (!form_ || form_ == this || !InTabList()) return false;
  TControlList& list = form_->ControlList();
  if (!list.MoveInTabList(*this, order)) return true;
  // The window goes right after the sibling that now precedes it.
  return Apply([&list, this](HWND window) {
    const TControl* before = list.MadeSiblingBefore(*this);
    return SetWindowPos(window, before ? before->Window() : HWND_TOP, 0, 0, 0, 0, kRestack);
  });
}

bool TControl::TabStop() const noexcept {
  if (!form_) return false;
  return kept_.tabStop >= 0 ? kept_.tabStop == 1 : (CreateParams().style & WS_TABSTOP) != 0;
}

bool TControl::SetTabStop(bool tabStop) {
  kept_.tabStop = tabStop ? 1 : 0;
  return Apply([tabStop](HWND window) {
    LONG style = GetWindowLongW(window, GWL_STYLE);
    style = tabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP;
    SetWindowLongW(window, GWL_STYLE, style);
  });
}

void TControl::SetParentFont(bool parentFont) {
  kept_.parentFont = parentFont;
  if (parentFont && parent_ && parent_ != this) {
    applyingParentFont_ = true;
    font_.Assign(parent_->Font());
    applyingParentFont_ = false;
  }
}

void TControl::SetColor(TColor color) {
  kept_.color = color;
  kept_.parentColor = false;
  Invalidate();
}

TColor TControl::EffectiveColor() const noexcept {
  const TControl* control = this;
  while (control->kept_.parentColor && control->parent_ && control->parent_ != control)
    control = control->parent_;
  return control->PaintedColor();
}

HBRUSH TControl::BackgroundBrush() const {
  if (kept_.parentColor && parent_ && parent_ != this) return parent_->BackgroundBrush();
  const COLORREF color = ColorToRGB(PaintedColor());
  if (!brush_ || brushColor_ != color) {
    brushColor_ = color;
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

HBRUSH TControl::ColorBrush(HDC dc) {
  SetTextColor(dc, ColorToRGB(font_.Color()));
  SetBkColor(dc, ColorToRGB(EffectiveColor()));
  return BackgroundBrush();
}

void TControl::ApplyFont() {
  Apply([this](HWND window) {
    // Drawn again only when shown: a window not shown yet is drawn whole
    // when it is, and under Wine every redraw asked for costs a server call.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()),
                 IsWindowVisible(window));
    FontChanged();
  });
  if (!form_) return;
  for (TControl* child : form_->ControlList().Items()) {
    if (child->parent_ == this && child != this && child->kept_.parentFont) {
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
  return handle_ && GetFocus() == handle_.get();
}

void TControl::Invalidate() {
  Apply([](HWND window) { InvalidateRect(window, nullptr, TRUE); });
}

LRESULT TControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  if (subclassed_) return DefSubclassProc(handle_.get(), message, wParam, lParam);
  return DefWindowProcW(handle_.get(), message, wParam, lParam);
}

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
    if (form_ && form_ != this && form_->Window()) {
      PostMessageW(form_->Window(), WM_CLOSE, 0, 0);
      return 0;
    }
    break;
  case WM_SETCURSOR:
    if (kept_.cursor != crDefault && reinterpret_cast<HWND>(wParam) == Window() &&
        LOWORD(lParam) == HTCLIENT) {
      ::SetCursor(LoadCursorW(nullptr, kept_.cursor == crHandPoint ? IDC_HAND : IDC_ARROW));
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
