#include "toolkit/fontdialog.h"

#include "toolkit/dpi.h"
#include "toolkit/systemdll.h"

#include <commdlg.h>

bool TFontDialog::Execute(HWND owner) {
  // The chooser shows sizes in points through the screen's DPI; the font's
  // height is design pixels, so it goes there scaled and comes back unscaled.
  const int dpi = SystemDpi();
  LOGFONTW logFont = Font.ToLogFont();
  logFont.lfHeight = ScaleToDpi(logFont.lfHeight, dpi);
  CHOOSEFONTW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner;
  choose.lpLogFont = &logFont;
  choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  const auto chooseFont =
      SystemFunction<BOOL(WINAPI*)(LPCHOOSEFONTW)>(L"comdlg32.dll", "ChooseFontW");
  if (!chooseFont(&choose)) return false;
  // Without an effects section the chooser reports underline and strike-out
  // as it likes; the font keeps its own.
  logFont.lfHeight = UnscaleFromDpi(logFont.lfHeight, dpi);
  Font.AssignLogFont(logFont);
  return true;
}
