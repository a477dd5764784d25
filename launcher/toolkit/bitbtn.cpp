#include "toolkit/buttons.h"

#include "toolkit/glyphs.h"

TBitBtn::TBitBtn() {
  glyph_.OnChange = [this] { ShowGlyph(); };
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  switch (kind) {
  case bkOK:
    SetModalResult(mrOk);
    SetDefault(true);
    break;
  case bkCancel:
    SetModalResult(mrCancel);
    SetCancel(true);
    break;
  case bkCustom:
    return;
  }
  // Drawn when first needed: a dialog's buttons are set up at start-up, and
  // their windows are made later or never.
  glyphPending_ = true;
  Apply([this](HWND) { MakeKindGlyph(); });
}

TBitmap& TBitBtn::Glyph() {
  MakeKindGlyph();
  return glyph_;
}

void TBitBtn::MakeKindGlyph() {
  if (!glyphPending_) return;
  glyphPending_ = false;
  glyph_.SetHandle(kind_ == bkOK ? MakeCheckGlyph() : MakeCrossGlyph());
}

void TBitBtn::CreateWnd() {
  TButton::CreateWnd();
  MakeKindGlyph();
  ShowGlyph();
}

void TBitBtn::ShowGlyph() {
  Apply([this](HWND window) {
    SendMessageW(window, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyph_.Handle()));
  });
}
