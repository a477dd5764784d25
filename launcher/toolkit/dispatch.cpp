/*
 * Carries each window message to the C++ object behind the window. For the toolkit's own classes
 * the object arrives through CreateWindowEx's last parameter, is bound on WM_NCCREATE and is then
 * read from the window's user data; a subclassed system control gets it as the subclass's
 * reference data. Both procedures end in TDispatch::Message, and both unbind the object after it
 * has handled WM_NCDESTROY.
 */
#include "toolkit/dispatch.h"

#include "toolkit/application.h"
#include "toolkit/control.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

#include <commctrl.h>

// The only way from a window message into C++: exceptions stop here, at the
// one error barrier, and never unwind through the system's frames.
struct TDispatch {
  static LRESULT Message(TControl& control, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    // Stays 0 when WndProc throws, so the system still gets a defined answer.
    LRESULT result = 0;
    Guarded([&] { result = control.WndProc(message, wParam, lParam); });
    return result;
  }
  static void Bind(TControl& control, HWND window) noexcept { control.Bind(window); }
  static void Unbind(TControl& control) noexcept { control.Unbind(); }
};

LRESULT CALLBACK ToolkitWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    if (auto* control = static_cast<TControl*>(create->lpCreateParams))
      TDispatch::Bind(*control, window);
  }
  auto* control = reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object yet.
  if (!control) return DefWindowProcW(window, message, wParam, lParam);
  const LRESULT result = TDispatch::Message(*control, message, wParam, lParam);
  // Unbound only after the handler has run, as WM_NCDESTROY is the last message a window gets.
  if (message == WM_NCDESTROY) TDispatch::Unbind(*control);
  return result;
}

LRESULT CALLBACK ToolkitSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR data) {
  auto* control = reinterpret_cast<TControl*>(data);
  if (!control) return DefSubclassProc(window, message, wParam, lParam);
  const LRESULT result = TDispatch::Message(*control, message, wParam, lParam);
  if (message == WM_NCDESTROY) TDispatch::Unbind(*control);
  return result;
}

void RegisterToolkitClass(const std::wstring& name) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(instance, name.c_str(), &existing)) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Without CS_DBLCLKS the windows would get no double-click messages. The class has no background
  // brush, so erasing is left to WM_ERASEBKGND handling.
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = ToolkitWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name.c_str();
  if (!RegisterClassExW(&windowClass)) ThrowLastError("RegisterClassEx " + Narrow(name));
}
