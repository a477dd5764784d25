// The launcher's pop-up menu: its items, and when a right click opens it.
#include "launcher_fixture.h"

#include "toolkit/text.h"

namespace {

// What the pop-up showed when it opened: its items' texts, "-" for a line.
struct TPopupSeen {
  bool shown = false;
  std::vector<std::wstring> items;
};

// Reads and dismisses the pop-up from inside its own modal loop, where the test body cannot run.
// The script returns false while no menu window exists yet, and true once it has read the items
// and ended the menu.
class TPopupWatch {
public:
  explicit TPopupWatch(TPopupSeen& seen)
      : script_([&seen] {
          // #32768 is the window class Windows gives to menus.
          const HWND popup = FindThreadWindow(L"#32768");
          if (!popup) return false;
          seen.shown = true;
          const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
          for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t text[128] = {};
            // Filled afresh for each item, because GetMenuItemInfoW overwrites cch with the length
            // of the text it found.
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_STRING;
            info.dwTypeData = text;
            info.cch = 128;
            GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
            seen.items.push_back(info.fType & MFT_SEPARATOR ? L"-" : text);
          }
          // Without this the menu would stay open and its modal loop would not return to the test.
          EndMenu();
          return true;
        }) {}

private:
  TModalScript script_;
};

struct TPopupCase {
  const char* name;
  const char* noEdit;
  int target; // 0: the background, else a button
  bool opens;
};

class Popup : public LauncherTest, public testing::WithParamInterface<TPopupCase> {};

TEST_P(Popup, OpensOnRightClickOnlyWhileEditingIsOn) {
  const TPopupCase& c = GetParam();
  WriteMenu({"[Form]", c.noEdit});
  OpenShown();
  // Declared outside the block because the watch writes to it through a reference; the block ends
  // the watch before the results are checked.
  TPopupSeen seen;
  {
    const TPopupWatch watch(seen);
    RightClick(c.target == 0 ? Window() : ButtonWindow(c.target));
    PumpMessages();
  }
  EXPECT_EQ(seen.shown, c.opens);
  EXPECT_EQ(Launcher().PopupMenu1.AutoPopup(), c.opens);
  if (!c.opens) return;
  const std::vector<std::wstring> expected = {Widen("ﾌｫｰﾑのﾃﾞｻﾞｲﾝ ..."),
                                              Widen("ﾎﾞﾀﾝのﾀﾌﾞ順序 ..."),
                                              Widen("各ﾎﾞﾀﾝの設定 ..."),
                                              L"-",
                                              Widen("お読み下さい"),
                                              Widen("ﾊﾞｰｼﾞｮﾝ情報 ..."),
                                              L"-",
                                              Widen("終了")};
  EXPECT_EQ(seen.items, expected);
  EXPECT_TRUE(IsWindowVisible(Window())) << "dismissing the pop-up closed the launcher";
}

// An empty second line leaves NoEdit out of the menu file, and the pop-up opens. Of the values
// given, 1 and its hexadecimal form $1 turn it off, while 2 does not. Button 24 is the Exit
// button, which has to behave like the rest of the window.
const TPopupCase kPopupCases[] = {
    {"Background", "", 0, true},
    {"CommandButton", "", 5, true},
    {"ExitButton", "", 24, true},
    {"NoEditTwo", "NoEdit=2", 7, true},
    {"NoEditOnBackground", "NoEdit=1", 0, false},
    {"NoEditOnButton", "NoEdit=1", 1, false},
    {"NoEditDollarOne", "NoEdit=$1", 24, false},
};

INSTANTIATE_TEST_SUITE_P(Launcher, Popup, testing::ValuesIn(kPopupCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
