/*
 * Runs the system's colour chooser on a copy of the custom colours and writes the fields back only
 * when it returns true.
 */
#include "toolkit/colordialog.h"

#include "toolkit/application.h"
#include "toolkit/systemdll.h"

#include <commdlg.h>

bool TColorDialog::Execute() {
  std::array<COLORREF, 16> custom = CustomColors;
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = Application.ActiveWindow();
  choose.rgbResult = ColorToRGB(Color);
  choose.lpCustColors = custom.data();
  // CC_RGBINIT makes the chooser start at rgbResult.
  choose.Flags = CC_RGBINIT;
  const auto chooseColor =
      SystemFunction<BOOL(WINAPI*)(LPCHOOSECOLORW)>(L"comdlg32.dll", "ChooseColorW");
  if (!chooseColor(&choose)) return false;
  Color = choose.rgbResult & 0xFFFFFF;
  CustomColors = custom;
  return true;
}
