#include "toolkit/statics.h"

TLabel::TLabel() = default;
TLabel::~TLabel() = default;

TControl::TCreateParams TLabel::CreateParams() const {
  return {L"STATIC", SS_LEFT, 0, false};
}

bool TLabel::Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND) {
    result = 0;
    return true;
  }
  return TControl::Reflected(message, wParam, lParam, result);
}
