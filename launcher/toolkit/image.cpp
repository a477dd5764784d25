#include "toolkit/statics.h"

TImage::TImage() {
  picture_.OnChange = [this] { Invalidate(); };
}

TImage::~TImage() = default;

TControl::TCreateParams TImage::CreateParams() const {
  return {L"TImage", 0, 0, true};
}

void TImage::PaintClient(HDC dc, const RECT& client) {
  FillRect(dc, &client, BackgroundBrush());
  TCanvas(dc, client).Draw(0, 0, picture_);
}
