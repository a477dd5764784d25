#include "toolkit/buttons.h"

#include "toolkit/glyphs.h"

TBitBtn::TBitBtn() {
  glyph_.OnChange = [this] { ShowGlyph(); };
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  switch (kind) {
  case bkOK:
    SetModalResult(mrOk);
    SetDefault(true);
    glyph_.SetHandle(MakeCheckGlyph());
    break;
  case bkCancel:
    SetModalResult(mrCancel);
    SetCancel(true);
    glyph_.SetHandle(MakeCrossGlyph());
    break;
  case bkCustom:
    break;
  }
}

void TBitBtn::CreateWnd() {
  ShowGlyph();
}

void TBitBtn::ShowGlyph() {
  if (HandleAllocated())
    SendMessageW(Window(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyph_.Handle()));
}
