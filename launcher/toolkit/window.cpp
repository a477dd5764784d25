#include "toolkit/window.h"

#include "toolkit/application.h"
#include "toolkit/dpi.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr UINT_PTR kSubclassId = 0x566E;
// Marks a system control the toolkit wraps and names its object.
constexpr const wchar_t* kObjectProperty = L"VornelControl";

LRESULT CALLBACK OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR data);

void RegisterOwnClass(const wchar_t* name) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(instance, name, &existing)) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = OwnClassProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  if (!RegisterClassExW(&windowClass)) ThrowLastError("RegisterClassEx " + Narrow(name));
}

} // namespace

// The only way from a window message into C++: exceptions stop here, at the
// one error barrier, and never unwind through the system's frames.
struct TDispatch {
  static LRESULT Message(TWindow& object, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    LRESULT result = 0;
    Guarded([&] { result = object.WndProc(message, wParam, lParam); });
    return result;
  }
  static void Bind(TWindow& object, HWND window) noexcept { object.Bind(window); }
  static void Unbind(TWindow& object) noexcept { object.Unbind(); }
};

namespace {

LRESULT CALLBACK OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    if (auto* object = static_cast<TWindow*>(create->lpCreateParams))
      TDispatch::Bind(*object, window);
  }
  auto* object = reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!object) return DefWindowProcW(window, message, wParam, lParam);
  const LRESULT result = TDispatch::Message(*object, message, wParam, lParam);
  if (message == WM_NCDESTROY) TDispatch::Unbind(*object);
  return result;
}

LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR data) {
  auto* object = reinterpret_cast<TWindow*>(data);
  if (!object) return DefSubclassProc(window, message, wParam, lParam);
  const LRESULT result = TDispatch::Message(*object, message, wParam, lParam);
  if (message == WM_NCDESTROY) TDispatch::Unbind(*object);
  return result;
}

} // namespace

TWindow::TWindow() {
  font_.OnChange = [this] {
    if (!applyingParentFont_) parentFont_ = false;
    ApplyFont();
  };
}

TWindow::~TWindow() {
  // A child outlives its parent when it is declared after it.
  for (TWindow* child : children_)
    child->parent_ = nullptr;
  if (parent_) std::erase(parent_->children_, this);
  if (const HWND window = handle_.get()) {
    Unbind();
    DestroyWindow(window);
  }
}

TWindow* TWindow::FromHandle(HWND window) noexcept {
  if (!window) return nullptr;
  if (HANDLE object = GetPropW(window, kObjectProperty)) return static_cast<TWindow*>(object);
  if (reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC)) == OwnClassProc)
    return reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return nullptr;
}

void TWindow::Bind(HWND window) noexcept {
  handle_.reset(window);
  if (subclassed_) {
    SetPropW(window, kObjectProperty, this);
    SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  } else
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void TWindow::Unbind() noexcept {
  const HWND window = handle_.release();
  if (!window) return;
  if (subclassed_) {
    RemoveWindowSubclass(window, SubclassProc, kSubclassId);
    RemovePropW(window, kObjectProperty);
  } else
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

HWND TWindow::CreateBoundWindow(const wchar_t* className, bool ownClass, std::string_view caption,
                                DWORD style, DWORD exStyle, HWND parent, const RECT& place,
                                INT_PTR id) {
  subclassed_ = !ownClass;
  if (ownClass) RegisterOwnClass(className);
  const std::wstring text = Widen(caption);
  const HWND window = CreateWindowExW(exStyle, className, text.c_str(), style, place.left,
                                      place.top, place.right - place.left, place.bottom - place.top,
                                      parent, reinterpret_cast<HMENU>(id),
                                      GetModuleHandleW(nullptr), ownClass ? this : nullptr);
  if (!window) ThrowLastError("CreateWindowEx " + (name_.empty() ? Narrow(className) : name_));
  if (subclassed_) Bind(window);
  return window;
}

void TWindow::SetParent(TWindow& parent) {
  parent_ = &parent;
  parent.children_.push_back(this);
}

int TWindow::Dpi() const noexcept {
  return parent_ ? parent_->Dpi() : kDesignDpi;
}

std::string TWindow::Caption() const {
  const HWND window = handle_.get();
  if (!window) return caption_;
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return Narrow(text);
}

void TWindow::SetCaption(std::string_view caption) {
  caption_ = caption;
  Apply([&](HWND window) { SetWindowTextW(window, Widen(caption).c_str()); });
}

int TWindow::Width() const noexcept {
  const RECT rect = DesignBounds();
  return rect.right - rect.left;
}

int TWindow::Height() const noexcept {
  const RECT rect = DesignBounds();
  return rect.bottom - rect.top;
}

void TWindow::TakeParentFont() {
  if (!parent_) return;
  applyingParentFont_ = true;
  font_.Assign(parent_->font_);
  applyingParentFont_ = false;
}

void TWindow::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  if (parentFont) TakeParentFont();
}

void TWindow::ApplyFont() {
  Apply([this](HWND window) {
    // Drawn again only when shown: a window not shown yet is drawn whole
    // when it is, and under Wine every redraw asked for costs a server call.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()),
                 IsWindowVisible(window));
    FontChanged();
  });
  for (TWindow* child : children_)
    if (child->parentFont_) child->TakeParentFont();
}

void TWindow::FontChanged() {}

void TWindow::SetColor(TColor color) {
  color_ = color;
  parentColor_ = false;
  Invalidate();
}

TColor TWindow::EffectiveColor() const noexcept {
  const TWindow* window = this;
  while (window->parentColor_ && window->parent_)
    window = window->parent_;
  return window->PaintedColor();
}

HBRUSH TWindow::BackgroundBrush() const {
  if (parentColor_ && parent_) return parent_->BackgroundBrush();
  const COLORREF color = ColorToRGB(PaintedColor());
  if (!brush_ || brushColor_ != color) {
    brushColor_ = color;
    brush_.reset(CreateSolidBrush(brushColor_));
  }
  return brush_.get();
}

LRESULT TWindow::EraseBackground(HDC dc) {
  RECT client{};
  GetClientRect(Window(), &client);
  FillRect(dc, &client, BackgroundBrush());
  return 1;
}

HBRUSH TWindow::ColorBrush(HDC dc) {
  SetTextColor(dc, ColorToRGB(font_.Color()));
  SetBkColor(dc, ColorToRGB(EffectiveColor()));
  return BackgroundBrush();
}

void TWindow::Invalidate() {
  Apply([](HWND window) { InvalidateRect(window, nullptr, TRUE); });
}

LRESULT TWindow::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  if (subclassed_) return DefSubclassProc(handle_.get(), message, wParam, lParam);
  return DefWindowProcW(handle_.get(), message, wParam, lParam);
}

bool TWindow::Reflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    result = reinterpret_cast<LRESULT>(ColorBrush(reinterpret_cast<HDC>(wParam)));
    return true;
  }
  return false;
}

LRESULT TWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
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
  case WM_SETCURSOR:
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
    if (TWindow* child = FromHandle(from)) {
      LRESULT result = 0;
      if (child->Reflected(message, wParam, lParam, result)) return result;
    }
  }
  return DefaultHandler(message, wParam, lParam);
}
