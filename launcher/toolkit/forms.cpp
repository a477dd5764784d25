#include "toolkit/forms.h"

#include "toolkit/application.h"
#include "toolkit/dialogkeys.h"
#include "toolkit/dpi.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

#include <windowsx.h>

#include <algorithm>
#include <exception>

namespace {

constexpr DWORD kFrameStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                               WS_MAXIMIZEBOX | WS_BORDER | WS_DLGFRAME;
constexpr DWORD kFrameExStyles = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;

DWORD FrameStyle(TFormBorderStyle style, bool minimizeBox) {
  switch (style) {
  case bsNone:
    return WS_POPUP;
  case bsDialog:
    return WS_POPUP | WS_CAPTION | WS_SYSMENU;
  case bsSingle:
    break;
  }
  return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | (minimizeBox ? WS_MINIMIZEBOX : 0);
}

DWORD FrameExStyle(TFormBorderStyle style) {
  return style == bsDialog ? WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE : 0;
}

// The window around a client area of design size, at `dpi`.
RECT OuterRect(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi) {
  return FrameAround(ScaleBounds(0, 0, clientWidth, clientHeight, dpi), style, exStyle, dpi);
}

RECT OuterRect(HWND window, int clientWidth, int clientHeight, int dpi) {
  const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
  return OuterRect(clientWidth, clientHeight, style, exStyle, dpi);
}

bool ResizeClient(HWND window, int width, int height, int dpi) {
  // Under Wine every move of a top-level window reaches the X server, even
  // one that changes nothing.
  RECT client{};
  GetClientRect(window, &client);
  const RECT wanted = ScaleBounds(0, 0, width, height, dpi);
  if (client.right == wanted.right - wanted.left && client.bottom == wanted.bottom - wanted.top)
    return true;
  const RECT outer = OuterRect(window, width, height, dpi);
  return SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// The largest window side the system's 16-bit window coordinates hold.
constexpr LONG kLargestSide = 32767;

} // namespace

TForm::TForm(const TFormDesign& design, const TForm* owner)
    : borderStyle_(design.borderStyle), position_(design.position),
      minimizeBox_(design.minimizeBox) {
  dpi_ = SystemDpi();
  TFont& font = Font();
  font.OnChange = nullptr;
  font.SetDpi(dpi_);
  font.SetName(design.font.name ? design.font.name : "");
  font.SetHeight(design.font.height);
  font.SetCharset(design.font.charset);
  font.SetColor(design.font.color);
  font.SetBold(design.font.bold);
  font.SetItalic(design.font.italic);
  SetColor(design.color);
  SetName(design.className ? design.className : "");
  // A form without an owner makes its window at once, so an owner has one.
  if (owner && !owner->Window()) throw EToolkitError("The owner of " + Name() + " has no window");

  Application.AddForm(loop_);
  pending_.style = FrameStyle(borderStyle_, minimizeBox_) | WS_CLIPCHILDREN;
  pending_.exStyle = FrameExStyle(borderStyle_) | WS_EX_CONTROLPARENT;
  if (owner)
    pending_.owner = owner->Window();
  else
    pending_.exStyle |= WS_EX_APPWINDOW;
  pending_.clientWidth = design.clientWidth;
  pending_.clientHeight = design.clientHeight;
  pending_.left = design.left;
  pending_.top = design.top;
  SetCaption(design.caption ? design.caption : "");
  if (owner) {
    // A form another one owns (a dialog) is made hidden and often shown late
    // or never: under Wine a top-level window costs milliseconds to make, so
    // its window waits until it is first needed, at the latest until the
    // message loop is idle.
    Application.WindowDeferred();
  } else {
    try {
      MakeOwnWindow();
    } catch (...) {
      Application.RemoveForm(loop_);
      throw;
    }
  }
  font.OnChange = [this] { ApplyFont(); };
  icon_.OnChange = [this] { ShowIcon(); };
}

void TForm::MakeOwnWindow() {
  if (Window()) return;
  // The owner may have closed meanwhile.
  const HWND owner = IsWindow(pending_.owner) ? pending_.owner : nullptr;
  RECT outer = OuterRect(pending_.clientWidth, pending_.clientHeight, pending_.style,
                         pending_.exStyle, dpi_);
  OffsetRect(&outer, ScaleToDpi(pending_.left, dpi_) - outer.left,
             ScaleToDpi(pending_.top, dpi_) - outer.top);
  CreateBoundWindow(Widen(Name()).c_str(), true, Caption(), pending_.style, pending_.exStyle, owner,
                    outer, 0);
  // A per-monitor aware window may open on a monitor of another DPI.
  if (const int dpi = WindowDpi(Window()); dpi != dpi_) {
    dpi_ = dpi;
    Font().SetDpi(dpi_);
    ForEachControl(*this, [this](TControl& control) { control.Font().SetDpi(dpi_); });
  }
  // The system clamps a framed window's first size to its tracking limits
  // before the window reaches the form (WM_GETMINMAXINFO comes ahead of
  // WM_NCCREATE), so a designed size beyond them is applied once more.
  ResizeClient(Window(), pending_.clientWidth, pending_.clientHeight, dpi_);
}

TForm::~TForm() {
  Application.RemoveForm(loop_);
}

void TForm::CreateControls(std::span<const TControlRow> rows) {
  for (const TControlRow& row : rows) {
    TWindow* parent = row.parent ? static_cast<TWindow*>(row.parent) : this;
    row.control.Create(*this, *parent, row);
  }
}

void TForm::ControlAdded(TControl& control) {
  // A control added to a form whose windows exist gets its own at once.
  if (controlsMade_)
    control.MakeOwnWindow();
  else
    Application.WindowDeferred();
}

TControl* TForm::ControlById(int id) const noexcept {
  return FindControl(*this, [id](const TControl& control) { return control.Id() == id; });
}

int TForm::FreeControlId() noexcept {
  while (ControlById(nextId_))
    ++nextId_;
  return nextId_++;
}

HWND TForm::EnsureWindow() {
  if (controlsMade_) return Window();
  MakeOwnWindow();
  controlsMade_ = true;
  ForEachControl(*this, [](TControl& control) { control.MakeOwnWindow(); });
  ShowIcon();
  return Window();
}

bool TForm::MakeNextWindow() {
  if (controlsMade_) return false;
  if (!Window()) {
    MakeOwnWindow();
    return true;
  }
  if (TControl* next = FindControl(*this, [](const TControl& c) { return !c.Window(); })) {
    next->MakeOwnWindow();
    return true;
  }
  controlsMade_ = true;
  ShowIcon();
  return false;
}

void TForm::TLoop::ProgramIconChanged() {
  if (form_.icon_.Empty()) form_.ShowIcon();
}

void TForm::FontChanged() {
  Invalidate();
}

int TForm::ClientWidth() const noexcept {
  if (!Window()) return pending_.clientWidth;
  RECT rect{};
  GetClientRect(Window(), &rect);
  return UnscaleFromDpi(rect.right, dpi_);
}

int TForm::ClientHeight() const noexcept {
  if (!Window()) return pending_.clientHeight;
  RECT rect{};
  GetClientRect(Window(), &rect);
  return UnscaleFromDpi(rect.bottom, dpi_);
}

void TForm::SetClientSize(int width, int height) {
  pending_.clientWidth = width;
  pending_.clientHeight = height;
  Apply([&](HWND window) { ResizeClient(window, width, height, dpi_); });
}

RECT TForm::DesignBounds() const noexcept {
  if (!Window()) {
    RECT outer = OuterRect(pending_.clientWidth, pending_.clientHeight, pending_.style,
                           pending_.exStyle, dpi_);
    OffsetRect(&outer, ScaleToDpi(pending_.left, dpi_) - outer.left,
               ScaleToDpi(pending_.top, dpi_) - outer.top);
    return UnscaleRect(outer, dpi_);
  }
  RECT outer{};
  GetWindowRect(Window(), &outer);
  return UnscaleRect(outer, dpi_);
}

bool TForm::Visible() const noexcept {
  return Window() && (GetWindowLongW(Window(), GWL_STYLE) & WS_VISIBLE);
}

bool TForm::Enabled() const noexcept {
  return !Window() || IsWindowEnabled(Window()) != FALSE;
}

void TForm::DpiChanged(int dpi, const RECT& suggested) {
  if (dpi <= 0 || dpi == dpi_) return;
  // Everything is read in design pixels at the old DPI and laid out again
  // at the new one, so the design sizes survive any number of moves.
  const int width = ClientWidth(), height = ClientHeight();
  std::vector<std::pair<TControl*, RECT>> bounds;
  ForEachControl(*this, [&bounds](TControl& control) {
    bounds.emplace_back(&control, control.DesignBounds());
  });
  dpi_ = dpi;
  const RECT outer = OuterRect(Window(), width, height, dpi_);
  SetWindowPos(Window(), nullptr, suggested.left, suggested.top, outer.right - outer.left,
               outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  // A system that keeps the frame of another DPI (Wine draws every frame at
  // the system's) leaves the client area off by the frame's difference.
  RECT client{};
  GetClientRect(Window(), &client);
  const int dx = ScaleToDpi(width, dpi_) - client.right;
  const int dy = ScaleToDpi(height, dpi_) - client.bottom;
  if (dx || dy)
    SetWindowPos(Window(), nullptr, 0, 0, outer.right - outer.left + dx,
                 outer.bottom - outer.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  for (const auto& [control, design] : bounds) {
    // Through SetBounds, so that a control lays out its parts again.
    control->SetBounds(design.left, design.top, design.right - design.left,
                       design.bottom - design.top);
  }
  // Every font is made again at the new DPI; a control that follows its
  // parent's font gets it from the parent.
  Font().SetDpi(dpi_);
  for (const auto& entry : bounds)
    entry.first->Font().SetDpi(dpi_);
  ApplyFont();
  for (const auto& entry : bounds)
    if (!entry.first->ParentFont()) entry.first->ApplyFont();
  ShowIcon();
  Invalidate();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  // The new frame inside the same outer rectangle: the client area changes.
  const DWORD oldStyle = pending_.style, oldExStyle = pending_.exStyle;
  pending_.style = (oldStyle & ~kFrameStyles) | FrameStyle(style, minimizeBox_);
  pending_.exStyle = (oldExStyle & ~kFrameExStyles) | FrameExStyle(style);
  const RECT before = FrameAround({}, oldStyle, oldExStyle, dpi_);
  const RECT after = FrameAround({}, pending_.style, pending_.exStyle, dpi_);
  const auto keepOuter = [this](int& side, LONG frameBefore, LONG frameAfter) {
    side = std::max(0, UnscaleFromDpi(ScaleToDpi(side, dpi_) + frameBefore - frameAfter, dpi_));
  };
  keepOuter(pending_.clientWidth, before.right - before.left, after.right - after.left);
  keepOuter(pending_.clientHeight, before.bottom - before.top, after.bottom - after.top);
  Apply([style, this](HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    const DWORD windowStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const DWORD windowExStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
    SetWindowLongW(
        window, GWL_STYLE,
        static_cast<LONG>((windowStyle & ~kFrameStyles) | FrameStyle(style, minimizeBox_)));
    SetWindowLongW(window, GWL_EXSTYLE,
                   static_cast<LONG>((windowExStyle & ~kFrameExStyles) | FrameExStyle(style)));
    SetWindowPos(window, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top,
                 SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  });
}

void TForm::ShowIcon() {
  // Given to the window with its controls: under Wine every icon given to a
  // window is converted for the X server at once, a few milliseconds each,
  // and at start-up it would be paid for every hidden dialog.
  if (!controlsMade_) return;
  Apply([this](HWND window) {
    const TIcon& shown = icon_.Empty() ? Application.Icon() : icon_;
    const HICON icon = shown.Handle();
    HICON big = icon, small = icon;
    if (icon) {
      // The sizes this DPI asks for, made again from the icon's file or
      // resource, so that each is that size's own image where the icon has
      // one (a copy of the loaded icon would stretch its one image); else
      // scaled by the system.
      const auto sized = [&shown, icon, this](int cx, int cy) {
        const int width = SystemMetricAt(cx, dpi_), height = SystemMetricAt(cy, dpi_);
        if (TIconHandle made = shown.Sized(width, height)) return made;
        return TIconHandle(static_cast<HICON>(CopyImage(icon, IMAGE_ICON, width, height, 0)));
      };
      bigIcon_ = sized(SM_CXICON, SM_CYICON);
      smallIcon_ = sized(SM_CXSMICON, SM_CYSMICON);
      if (bigIcon_) big = bigIcon_.get();
      if (smallIcon_) small = smallIcon_.get();
    }
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  });
}

void TForm::SetFollowsHighContrast(bool follows) {
  followsHighContrast_ = follows;
  highContrast_ = follows && Application.HighContrast();
  Invalidate();
}

TColor TForm::PaintedColor() const noexcept {
  return highContrast_ ? clWindow : Color();
}

void TForm::SystemColorsChanged() {
  if (!followsHighContrast_) return;
  const bool highContrast = Application.HighContrast();
  if (highContrast == highContrast_) return;
  highContrast_ = highContrast;
  // The controls too: a button paints its corners in the form's colour.
  RedrawWindow(Window(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

TCanvas& TForm::Canvas() {
  if (!canvas_) throw EToolkitError("The canvas is drawn on only while the form paints");
  return *canvas_;
}

void TForm::PlaceOnScreen() {
  if (placed_) return;
  placed_ = true;
  if (position_ != poScreenCenter) return;
  RECT outer{};
  GetWindowRect(Window(), &outer);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  SetWindowPos(Window(), nullptr, left, top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible) {
    // The form's window first, then its controls'.
    EnsureWindow();
    if (OnShow) OnShow();
    PlaceOnScreen();
    ShowWindow(Window(), SW_SHOWNORMAL);
    SetForegroundWindow(Window());
  } else {
    // A failing hide handler is reported; the form still hides.
    Guarded([this] {
      if (OnHide) OnHide();
    });
    ShowWindow(Window(), SW_HIDE);
  }
}

void TForm::Close() {
  TCloseAction action = caHide;
  if (OnClose) OnClose(action);
  if (action == caNone) return;
  if (modal_) {
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return;
  }
  if (Application.MainForm() == &loop_) {
    Application.Terminate();
    Hide();
    return;
  }
  Hide();
}

void TForm::DoCreate() noexcept {
  Guarded([this] {
    if (OnCreate) OnCreate();
  });
}

void TForm::DoDestroy() noexcept {
  Guarded([this] {
    if (OnDestroy) OnDestroy();
  });
}

std::exception_ptr TForm::PaintOn(HDC dc) {
  RECT client{};
  GetClientRect(Window(), &client);
  std::exception_ptr error;
  canvas_.emplace(dc, client, dpi_);
  try {
    if (OnPaint) OnPaint();
  } catch (...) {
    error = std::current_exception();
  }
  canvas_.reset();
  return error;
}

void TForm::Paint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(Window(), &paint);
  // The error box must not open while the paint is still pending, or it
  // would ask for the same paint again: the error waits until EndPaint.
  const std::exception_ptr error = PaintOn(dc);
  EndPaint(Window(), &paint);
  if (error) std::rethrow_exception(error);
}

void TForm::ContextMenu(LPARAM lParam) {
  if (!popupMenu_ || !popupMenu_->AutoPopup()) return;
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (point.x == -1 && point.y == -1) {
    // From the keyboard: at the client area's top-left corner.
    point = {0, 0};
    ClientToScreen(Window(), &point);
  }
  popupMenu_->Popup(Window(), point.x, point.y);
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_ERASEBKGND:
    return EraseBackground(reinterpret_cast<HDC>(wParam));
  case WM_PRINTCLIENT: {
    const HDC dc = reinterpret_cast<HDC>(wParam);
    EraseBackground(dc);
    if (const std::exception_ptr error = PaintOn(dc)) std::rethrow_exception(error);
    return 0;
  }
  case WM_PAINT:
    Paint();
    return 0;
  case WM_GETMINMAXINFO: {
    // None of the frames lets the user drag the size, so the system's
    // tracking limits would only clamp the sizes the program sets: the
    // author's typed size is kept even when narrower than the caption's
    // buttons or larger than the screen.
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize = {0, 0};
    info->ptMaxTrackSize = {kLargestSide, kLargestSide};
    return 0;
  }
  case WM_DPICHANGED:
    DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
    return 0;
  case WM_SETTINGCHANGE:
    if (wParam == SPI_SETHIGHCONTRAST) SystemColorsChanged();
    break;
  case WM_SYSCOLORCHANGE:
    SystemColorsChanged();
    break;
  case WM_CLOSE:
    Close();
    return 0;
  case WM_COMMAND:
    Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    return 0;
  case DM_GETDEFID:
    return DefaultButtonId(Window(), dialogButtons_);
  case WM_CONTEXTMENU:
    ContextMenu(lParam);
    return 0;
  case WM_ACTIVATE:
    if (KeepFocus(Window(), lastFocus_, LOWORD(wParam) != WA_INACTIVE)) return 0;
    break;
  case WM_NCDESTROY:
    // The system destroys owned windows (the tool-tips) with the form.
    toolTips_.Release();
    break;
  default:
    break;
  }
  return TWindow::WndProc(message, wParam, lParam);
}

void TForm::Command(int id, int code, HWND control) {
  if (TWindow* child = FromHandle(control)) {
    LRESULT result = 0;
    Reflect(*child, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control), result);
    return;
  }
  // From the keyboard, through the dialog manager: Esc, Enter, access keys.
  if (id == IDCANCEL) {
    if (!PressCancelButton(dialogButtons_) && modal_) Close();
    return;
  }
  if (TControl* target = DialogCommandTarget(*this, dialogButtons_, id)) {
    LRESULT result = 0;
    Reflect(*target, WM_COMMAND, MAKEWPARAM(target->Id(), BN_CLICKED),
            reinterpret_cast<LPARAM>(target->Window()), result);
  }
}
