#include "statics.h"

TImage::TImage() {
  picture_.OnChange = [this] { Invalidate(); };
}

TControl::TCreateParams TImage::CreateParams() const {
  return {L"TImage", 0, 0, true};
}

LRESULT TImage::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_PAINT: {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(Handle(), &paint);
    RECT rect{};
    GetClientRect(Handle(), &rect);
    FillRect(dc, &rect, BackgroundBrush());
    TCanvas(dc, rect).Draw(0, 0, picture_);
    EndPaint(Handle(), &paint);
    return 0;
  }
  case WM_PRINTCLIENT: {
    RECT rect{};
    GetClientRect(Handle(), &rect);
    const HDC dc = reinterpret_cast<HDC>(wParam);
    FillRect(dc, &rect, BackgroundBrush());
    TCanvas(dc, rect).Draw(0, 0, picture_);
    return 0;
  }
  case WM_ERASEBKGND:
    return 1;
  default:
    break;
  }
  return TControl::WndProc(message, wParam, lParam);
}
