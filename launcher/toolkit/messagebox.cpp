#include "toolkit/messagebox.h"

#include "toolkit/text.h"

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption,
                   UINT flags) noexcept {
  try {
    const std::wstring wideText = Widen(text);
    const std::wstring wideCaption = Widen(caption);
    return MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), flags);
  } catch (...) {
    // Out of memory while converting: nothing can be shown.
    return 0;
  }
}
