// Texts that must not wrap or be cut, kept within their control's bounds
// whatever the width of the font the system substitutes.
#include "toolkit/control.h"
#include "toolkit/text.h"

#include "toolkit/dpi.h"

#include <string>

namespace {

// The smallest character height a shrunk text gets.
constexpr int kSmallestHeight = -6;

int TextWidth(HWND window, HFONT font, const std::wstring& text) {
  const HDC dc = GetDC(window);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return size.cx;
}

} // namespace

void TControl::FitTextToWidth(int room) {
  FitTextToScreenWidth(ScaleToDpi(room, Dpi()));
}

void TControl::FitTextToScreenWidth(int screenRoom) {
  if (!Host()) return;
  SetParentFont(true);
  const std::wstring text = Widen(Caption());
  // Measured on the screen before the window is made: the same font measures
  // the same there.
  const HWND window = Window();
  int height = Font().Height();
  while (height < kSmallestHeight && TextWidth(window, Font().Handle(), text) > screenRoom)
    Font().SetHeight(++height);
}
