#include "toolkit/colordialog.h"

#include "toolkit/systemdll.h"

#include <commdlg.h>

bool TColorDialog::Execute(HWND owner) {
  std::array<COLORREF, 16> custom = CustomColors;
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner;
  choose.rgbResult = ColorToRGB(Color);
  choose.lpCustColors = custom.data();
  choose.Flags = CC_RGBINIT;
  const auto chooseColor =
      SystemFunction<BOOL(WINAPI*)(LPCHOOSECOLORW)>(L"comdlg32.dll", "ChooseColorW");
  if (!chooseColor(&choose)) return false;
  Color = choose.rgbResult & 0xFFFFFF;
  CustomColors = custom;
  return true;
}
