#include "toolkit/fontdialog.h"

#include "toolkit/application.h"

#include <commdlg.h>

bool TFontDialog::Execute() {
  LOGFONTW logFont = Font.ToLogFont();
  CHOOSEFONTW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = Application.ActiveWindow();
  choose.lpLogFont = &logFont;
  choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  if (!ChooseFontW(&choose)) return false;
  // Without an effects section the chooser reports underline and strike-out
  // as it likes; the font keeps its own.
  logFont.lfUnderline = Font.Underline();
  logFont.lfStrikeOut = Font.StrikeOut();
  Font.AssignLogFont(logFont);
  return true;
}
