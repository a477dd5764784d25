// The window design dialog over a real launcher window, both created in the
// test, the dialog driven from inside its modal loop and the choosers' loops.
#include "form_readers.h"
#include "core/menufile.h"
#include "launcher_fixture.h"
#include "toolkit_helpers.h"

#include "forms/Deform.h"
#include "forms/UMain.h"
#include "core/inttext.h"
#include "toolkit/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Control IDs of the system's choosers and file dialog.
constexpr int kRedField = 706, kGreenField = 707, kBlueField = 708;
// SetSize and SizeShown treat this control as a combo box: its window text is the size in its edit
// part, and it reports changes with CBN_ codes.
constexpr int kSizeList = 1138;
// Two IDs, because the control that takes the file name is not found under the same one in every
// file dialog; ChooseFile tries them in this order.
constexpr int kFileNameBox = 1148, kFileNameField = 1152;

// What the dialog edits, as the launcher window holds it.
struct TWindowSettings {
  // The order of the members matters: Settings() fills them by position, so a member added or
  // moved here has to be added or moved there too.
  std::string caption;
  int clientWidth, clientHeight;
  TColor color;
  // The picture, its position, the icon and the hidden bar are read from the launcher's menu
  // model; the caption, size, colour and font come from the window itself.
  std::string imageFile;
  int imageLeft, imageTop;
  std::string iconFile;
  bool hideBar;
  std::string fontName;
  // The height is kept instead of the point size, so a change too small to alter the rounded size
  // still shows up in a comparison.
  int fontHeight;
  bool fontBold, fontItalic;

  // Compares member by member, so a test can take one snapshot before the dialog and one after it
  // and check them in a single expectation. A new member takes part without further work.
  bool operator==(const TWindowSettings&) const = default;
};

// A 2 x 2 picture in the Windows bitmap format.
void WriteBitmap(const fs::path& file) {
  const unsigned char bytes[] = {
      'B', 'M', 70, 0, 0,  0, 0, 0, 0,   0, 54, 0,   0, 0, 40, 0, 0, 0,   2, 0, 0,   0, 2, 0,
      0,   0,   1,  0, 24, 0, 0, 0, 0,   0, 16, 0,   0, 0, 0,  0, 0, 0,   0, 0, 0,   0, 0, 0,
      0,   0,   0,  0, 0,  0, 0, 0, 255, 0, 0,  255, 0, 0, 0,  0, 0, 255, 0, 0, 255, 0, 0, 0};
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

void SetField(TEdit& field, std::string_view text) {
  field.SetText(text);
}

// Enters a size as if it had been typed. Setting the text alone is not a user's edit, so the
// notification the chooser would get from its combo box is sent by hand: control ID in the low
// word, code in the high word, the control's handle as the other parameter.
void SetSize(HWND chooser, int points) {
  HWND size = GetDlgItem(chooser, kSizeList);
  SetWindowTextW(size, std::to_wstring(points).c_str());
  SendMessageW(chooser, WM_COMMAND, MAKEWPARAM(kSizeList, CBN_EDITCHANGE),
               reinterpret_cast<LPARAM>(size));
}

// The text is returned as shown, not as a number, so it is compared with std::to_wstring of a
// size. The zeroed buffer gives an empty text when nothing could be read.
std::wstring SizeShown(HWND chooser) {
  wchar_t text[32] = {};
  GetWindowTextW(GetDlgItem(chooser, kSizeList), text, 32);
  return text;
}

// Reads the colour back from the three number fields. A field without a number counts as 0, and
// each part is cut to one byte. RGB puts red lowest: fields of 153, 102 and 51 give 0x00336699.
COLORREF ChooserColor(HWND chooser) {
  auto part = [&](int id) { return GetDlgItemInt(chooser, id, nullptr, FALSE) & 0xFF; };
  return RGB(part(kRedField), part(kGreenField), part(kBlueField));
}

// The fields are filled before the button is pressed, and PressId acts only after the step has
// returned, so the chooser sees all three parts when it closes. 255, 0, 0 becomes 0x0000FF, which
// is clRed.
void ChooseRgb(HWND chooser, int red, int green, int blue) {
  SetDlgItemInt(chooser, kRedField, red, FALSE);
  SetDlgItemInt(chooser, kGreenField, green, FALSE);
  SetDlgItemInt(chooser, kBlueField, blue, FALSE);
  PressId(chooser, IDOK);
}

// Types a full path into the file dialog and confirms it.
void ChooseFile(HWND dialog, const fs::path& file) {
  // GetDlgItem gives null for an ID the dialog does not have, which is what selects the second ID.
  HWND field = GetDlgItem(dialog, kFileNameBox);
  if (!field) field = GetDlgItem(dialog, kFileNameField);
  SetWindowTextW(field, file.c_str());
  PressId(dialog, IDOK);
}

// The file types a file dialog offers, in its order.
std::vector<std::wstring> OfferedTypes(HWND dialog) {
  constexpr int kTypeBox = 0x470;
  const HWND types = GetDlgItem(dialog, kTypeBox);
  std::vector<std::wstring> offered;
  // An error is reported as a negative count, so the loop then does not run and the result is an
  // empty list, which fails the comparison in the test.
  const int count = static_cast<int>(SendMessageW(types, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t text[128] = {};
    SendMessageW(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    offered.push_back(text);
  }
  return offered;
}

// The colour the dialog's disabled colour field paints its background with.
COLORREF SwatchBackground(TForm2& dialog) {
  // A disabled edit field asks its parent for its colours with WM_CTLCOLORSTATIC, and the parent
  // answers with the brush for the background. Sending the same message by hand reads the colour
  // without looking at pixels; the memory context only stands in for the field's own.
  HDC dc = CreateCompatibleDC(nullptr);
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(dialog.EnsureWindow(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(dialog.Edit4.EnsureWindow())));
  LOGBRUSH logBrush{};
  // Reads the colour out of the brush. The brush stays the property of the dialog, so only the
  // device context made here is deleted.
  GetObjectW(brush, sizeof logBrush, &logBrush);
  DeleteDC(dc);
  return logBrush.lbColor;
}

// A program folder of its own: start-up makes it the current directory, and
// the menu file beside the program is missing (every default). The launcher
// is not shown.
class WindowDesign : public LauncherDialogTest<TForm2> {
protected:
  WindowDesign() : LauncherDialogTest(false) {}
  void SetUp() override {
    Start(nullptr);
    // A fatal assertion inside Start() leaves only that function, not this one. Without the check
    // Settings() would go on to use a launcher that may not exist.
    if (HasFatalFailure()) return;
    initial_ = Settings();
  }

  // Takes the snapshot by position, in the order in which TWindowSettings declares its members.
  // Two neighbours of the same type swapped here would still compile and compare equal to each
  // other's snapshots.
  TWindowSettings Settings() const {
    const TForm1& launcher = *launcher_;
    const TMenuModel menu = launcher.Model();
    return {launcher.Caption(),
            launcher.ClientWidth(),
            launcher.ClientHeight(),
            launcher.Color(),
            menu.ImageFile,
            menu.ImageLeft,
            menu.ImageTop,
            menu.IconFile,
            menu.HideBar,
            launcher.Font().Name(),
            launcher.Font().Height(),
            launcher.Font().Bold(),
            launcher.Font().Italic()};
  }

  // Changes the launcher's menu the one way anything does.
  void ChangeMenu(const std::function<void(TMenuModel&)>& change) {
    // Works on a copy and hands the whole model back, so whatever the callback leaves alone keeps
    // its present value.
    TMenuModel menu = launcher_->Model();
    change(menu);
    launcher_->ApplyModel(menu);
  }

  // The design dialog while it is the window taking input (no chooser or box
  // over it).
  const TModalScript::TFinder DesignDialog = [this]() -> HWND {
    // A modal chooser or box disables the window that owns it, so the enabled state tells whether
    // the dialog has control again. Null makes the script wait and ask again at a later tick,
    // which is how a step after a chooser waits for the chooser to close.
    const HWND window = dialog_->EnsureWindow();
    return IsWindowVisible(window) && IsWindowEnabled(window) ? window : nullptr;
  };
  // A standard dialog over the design dialog: a chooser, a file dialog or the
  // error box.
  const TModalScript::TFinder OverDesign = [this]() -> HWND {
    // The design dialog itself is ruled out, so that a step meant for a chooser cannot act on the
    // dialog before the chooser is up.
    const HWND dialog = StandardDialog();
    return dialog && dialog != dialog_->EnsureWindow() ? dialog : nullptr;
  };

  // Opens the dialog from the launcher's pop-up item and runs the script
  // inside it; the script must close it.
  void Open(TModalScript& script) {
    // The qualified name is needed: this Open hides the one of the base class and would otherwise
    // call for a match among its own parameters.
    LauncherDialogTest::Open(launcher_->mnuForm, script);
    // Both checks are needed. A step that waits too long is dropped, so the queue can be empty
    // although a window never came; only the failure note tells of that.
    EXPECT_TRUE(script.Finished()) << script.Failure();
    EXPECT_EQ(script.Failure(), "");
  }

  // The launcher's state right after start-up, for tests that expect nothing to have changed or
  // that compare single values with the defaults.
  TWindowSettings initial_;
};

// Covers how a colour turns into text: hexadecimal with blue, green, red from left to right and at
// least six digits. clRed is 0x0000FF and shows as "0000FF", while 0x0ABCDEF0 needs seven digits
// and loses just its leading zero. A system colour such as clInfoBk keeps its own value in the
// text and is resolved only for painting.
TEST_F(WindowDesign, OpeningShowsTheLaunchersValues) {
  struct Case {
    TColor color;
    const char* colorText;
    bool hideBar;
  } cases[] = {
      {clInfoBk, "80000018", false},
      {clRed, "0000FF", true},
      {0x123456, "123456", false},
      {0x0ABCDEF0, "ABCDEF0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colorText);
    // The launcher keeps only a picture and an icon that it can load.
    WriteBitmap(Folder() / "deform_shown.bmp");
    WriteIconFile(Folder() / "deform_shown.ico", RGB(0, 0, 255));
    ChangeMenu([&](TMenuModel& menu) {
      menu.Title = "ﾒﾆｭｰ";
      menu.ClientWidth = 400;
      menu.ClientHeight = 260;
      menu.Color = c.color;
      menu.ImageFile = ".\\deform_shown.bmp";
      menu.ImageLeft = 12;
      menu.ImageTop = -3;
      menu.IconFile = ".\\deform_shown.ico";
      menu.HideBar = c.hideBar;
    });
    const TWindowSettings before = Settings();
    std::vector<std::string> shown;
    // Starts as the opposite of the expected state, and the colour below as an invalid one, so
    // that a step that never ran cannot pass by chance.
    bool ticked = !c.hideBar;
    TColor swatch = 0;
    COLORREF painted = CLR_INVALID;
    int swatchWidth = 0, swatchRoom = 0;
    TModalScript script;
    // Everything is read inside the modal loop while the dialog is up, and checked only after it
    // has closed. The fields are listed in the order of the expected texts further down.
    script.Then(DesignDialog, [&](HWND) {
      for (TEdit* field : {&dialog_->Edit1, &dialog_->Edit2, &dialog_->Edit3, &dialog_->Edit4,
                           &dialog_->Edit5, &dialog_->Edit6, &dialog_->Edit7, &dialog_->Edit8})
        shown.push_back(field->Text());
      ticked = dialog_->CheckBox1.Checked();
      swatch = dialog_->Edit4.Color();
      painted = SwatchBackground(*dialog_);
      swatchWidth = ShownTextWidth(dialog_->Edit4.EnsureWindow());
      swatchRoom = TextRoom(dialog_->Edit4.EnsureWindow());
      // BitBtn2 is the Cancel button, so the comparison with the earlier snapshot also shows that
      // merely opening the dialog changes nothing.
      Press(dialog_->BitBtn2.EnsureWindow());
    });
    Open(script);
    const std::vector<std::string> expected = {"ﾒﾆｭｰ",
                                               "400",
                                               "260",
                                               c.colorText,
                                               ".\\deform_shown.bmp",
                                               "12",
                                               "-3",
                                               ".\\deform_shown.ico"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ticked, c.hideBar);
    EXPECT_EQ(swatch, c.color);
    // The field's property holds the colour as set, but the brush holds a real one, so the system
    // colour has to be resolved before the two can be compared.
    EXPECT_EQ(painted, ColorToRGB(c.color));
    // Every digit shows, in whatever font the system gives.
    EXPECT_GT(swatchWidth, 0);
    EXPECT_LE(swatchWidth, swatchRoom);
    EXPECT_EQ(Settings(), before);
  }
}

// Changes the fields by typing and the colour and font through their choosers, since each way
// could reach the launcher by a path of its own. Button1 opens the colour chooser and Button3 the
// font chooser.
TEST_F(WindowDesign, CancelAfterEditsAndChoicesLeavesTheLauncherAsItWas) {
  TModalScript script;
  script
      .Then(DesignDialog,
            [this](HWND) {
              SetField(dialog_->Edit1, "別の題");
              SetField(dialog_->Edit2, "300");
              SetField(dialog_->Edit3, "200");
              SetField(dialog_->Edit5, "");
              SetField(dialog_->Edit6, "5");
              SetField(dialog_->Edit7, "6");
              SetField(dialog_->Edit8, "x.ico");
              dialog_->CheckBox1.SetChecked(true);
              Press(dialog_->Button1.EnsureWindow());
            })
      .Then(OverDesign, [](HWND chooser) { ChooseRgb(chooser, 255, 0, 0); })
      .Then(DesignDialog, [this](HWND) { Press(dialog_->Button3.EnsureWindow()); })
      .Then(OverDesign,
            [](HWND chooser) {
              SetSize(chooser, 20);
              PressId(chooser, IDOK);
            })
      .Then(DesignDialog, [this](HWND) { Press(dialog_->BitBtn2.EnsureWindow()); });
  Open(script);
  EXPECT_EQ(Settings(), initial_);
  // Settings() takes the hidden bar from the model only, so the window's real frame is checked as
  // well: the box had been ticked before cancelling.
  EXPECT_NE(GetWindowLongW(launcher_->EnsureWindow(), GWL_STYLE) & WS_CAPTION, 0);
}

// One dialog object is shown twice. The first showing picks 24 points and is cancelled; if the
// dialog kept that font, the second chooser would open at 24 and the OK that follows could apply
// it.
TEST_F(WindowDesign, EveryShowingStartsFromTheLaunchersFont) {
  const std::wstring launcherSize = std::to_wstring(launcher_->Font().Size());
  std::wstring shownAgain;
  TModalScript first;
  first.Then(DesignDialog, [this](HWND) { Press(dialog_->Button3.EnsureWindow()); })
      .Then(OverDesign,
            [](HWND chooser) {
              SetSize(chooser, 24);
              PressId(chooser, IDOK);
            })
      .Then(DesignDialog, [this](HWND) { Press(dialog_->BitBtn2.EnsureWindow()); });
  Open(first);
  TModalScript second;
  second.Then(DesignDialog, [this](HWND) { Press(dialog_->Button3.EnsureWindow()); })
      .Then(OverDesign,
            [&](HWND chooser) {
              shownAgain = SizeShown(chooser);
              // The chooser is cancelled but the dialog is then closed with OK, so the launcher's
              // font must come through an OK for which no font was chosen.
              PressId(chooser, IDCANCEL);
            })
      .Then(DesignDialog, [this](HWND) { Press(dialog_->BitBtn1.EnsureWindow()); });
  Open(second);
  EXPECT_EQ(shownAgain, launcherSize);
  EXPECT_EQ(launcher_->Font().Height(), initial_.fontHeight);
  EXPECT_EQ(launcher_->Font().Name(), initial_.fontName);
}

// Only the size is touched in the chooser. The other properties must survive the way from the
// launcher into the chooser and back, which is why italic is switched on first: a font rebuilt
// from defaults would lose it.
TEST_F(WindowDesign, OkAppliesTheChosenFontWhole) {
  launcher_->Font().SetItalic(true);
  TModalScript script;
  script.Then(DesignDialog, [this](HWND) { Press(dialog_->Button3.EnsureWindow()); })
      .Then(OverDesign,
            [](HWND chooser) {
              SetSize(chooser, 20);
              PressId(chooser, IDOK);
            })
      .Then(DesignDialog, [this](HWND) { Press(dialog_->BitBtn1.EnsureWindow()); });
  Open(script);
  EXPECT_EQ(launcher_->Font().Size(), 20);
  EXPECT_TRUE(launcher_->Font().Italic());
  EXPECT_EQ(launcher_->Font().Name(), initial_.fontName);
  EXPECT_EQ(launcher_->Font().Charset(), SHIFTJIS_CHARSET);
}

// After red has been chosen the swatch is red but the launcher is not, as nothing is applied
// before OK. The second chooser must open at 0x336699, the launcher's colour, and cancelling it
// must leave the earlier choice in place: OK then applies red.
TEST_F(WindowDesign, ColorChooserAlwaysStartsAtTheLaunchersColour) {
  launcher_->SetColor(0x00336699);
  COLORREF secondStart = CLR_INVALID;
  std::string swatchText;
  TColor swatch = 0;
  TModalScript script;
  script.Then(DesignDialog, [this](HWND) { Press(dialog_->Button1.EnsureWindow()); })
      .Then(OverDesign, [](HWND chooser) { ChooseRgb(chooser, 255, 0, 0); })
      .Then(DesignDialog,
            [&](HWND) {
              swatchText = dialog_->Edit4.Text();
              swatch = dialog_->Edit4.Color();
              Press(dialog_->Button1.EnsureWindow());
            })
      .Then(OverDesign,
            [&](HWND chooser) {
              secondStart = ChooserColor(chooser);
              PressId(chooser, IDCANCEL);
            })
      .Then(DesignDialog, [this](HWND) { Press(dialog_->BitBtn1.EnsureWindow()); });
  Open(script);
  EXPECT_EQ(swatchText, "0000FF");
  EXPECT_EQ(swatch, clRed);
  EXPECT_EQ(secondStart, 0x00336699u);
  EXPECT_EQ(launcher_->Color(), clRed);
}

// The cases share one launcher and run in order, so each begins with the frame the one before has
// left. That is what tests the frame going and coming back, and changing their order would change
// what they cover.
TEST_F(WindowDesign, OkAppliesTheFieldsAsTyped) {
  struct Case {
    const char* title;
    const char* width;
    const char* height;
    const char* left;
    const char* top;
    bool hideBar;
  } cases[] = {
      // Outside the step ranges, with and without the frame: narrower than
      // the caption's buttons and larger than the screen.
      {"ﾃｽﾄ", "50", "40", "-5", "2000", false},  // framed, stays framed
      {"Menu", "1500", "1100", "0", "8", true},  // the frame goes
      {"Wide", "1500", "1100", "3", "4", false}, // the frame comes back
      {"Small", "50", "40", "1", "1", true},     // sized framed, then the frame goes
      {"", "320", "$C8", "+7", "0", false},      // empty title, hexadecimal, framed
  };
  // From a framed window: the first size is set while the frame is on.
  ChangeMenu([](TMenuModel& menu) { menu.HideBar = false; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TModalScript script;
    script.Then(DesignDialog, [&](HWND) {
      SetField(dialog_->Edit1, c.title);
      SetField(dialog_->Edit2, c.width);
      SetField(dialog_->Edit3, c.height);
      SetField(dialog_->Edit6, c.left);
      SetField(dialog_->Edit7, c.top);
      dialog_->CheckBox1.SetChecked(c.hideBar);
      Press(dialog_->BitBtn1.EnsureWindow());
    });
    Open(script);
    EXPECT_EQ(launcher_->Caption(), c.title);
    EXPECT_EQ(Application.Title(), c.title);
    // StrToInt reads the same notations the dialog must accept: "$C8" is 200, "+7" is 7 and "-5"
    // is negative.
    EXPECT_EQ(launcher_->ClientWidth(), StrToInt(c.width));
    EXPECT_EQ(launcher_->ClientHeight(), StrToInt(c.height));
    RECT client{};
    GetClientRect(launcher_->EnsureWindow(), &client);
    // The window is asked as well as the property, because the system may limit a framed window's
    // size without the property knowing. A client rectangle begins at 0, 0, so right and bottom
    // are its width and height.
    EXPECT_EQ(client.right, StrToInt(c.width));
    EXPECT_EQ(client.bottom, StrToInt(c.height));
    EXPECT_EQ(launcher_->Model().ImageLeft, StrToInt(c.left));
    EXPECT_EQ(launcher_->Model().ImageTop, StrToInt(c.top));
    EXPECT_EQ(launcher_->Model().HideBar, c.hideBar);
    const LONG style = GetWindowLongW(launcher_->EnsureWindow(), GWL_STYLE);
    EXPECT_EQ((style & WS_CAPTION) != 0, !c.hideBar);
    // WS_CAPTION covers the border and dialog frame bits but not the sizing frame. With the bar
    // hidden none of the three may remain; with it shown one is enough here.
    EXPECT_EQ((style & (WS_BORDER | WS_THICKFRAME | WS_DLGFRAME)) != 0, !c.hideBar);
  }
}

// Each case ends with the dialog closed, although its text was refused. The last case closes with
// Cancel and still gets the error box, so the numbers are read on either way out.
TEST_F(WindowDesign, FieldWithoutAnIntegerShowsTheErrorAndNothingIsApplied) {
  struct Case {
    // Pointers to members let the table name a field before the dialog is at hand; the field is
    // looked up on the fixture's dialog when the step runs.
    TEdit TForm2::*field;
    const char* text;
    int button; // the button that closes the dialog
  } cases[] = {
      {&TForm2::Edit2, "abc", IDOK},     {&TForm2::Edit3, "", IDOK},
      {&TForm2::Edit6, "1,000", IDOK},   {&TForm2::Edit7, "$", IDOK},
      {&TForm2::Edit2, "12 ", IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TWindowSettings before = Settings();
    std::wstring message;
    TModalScript script;
    script
        .Then(DesignDialog,
              [&](HWND) {
                // The other fields get valid new values first, and the bad text overwrites one of
                // them last. Had the dialog applied some fields before reaching the bad one, the
                // snapshots would differ.
                SetField(dialog_->Edit1, "新しい題");
                SetField(dialog_->Edit2, "333");
                SetField(dialog_->Edit3, "222");
                SetField(dialog_->Edit6, "9");
                SetField(dialog_->Edit7, "9");
                SetField(dialog_->Edit8, "new.ico");
                dialog_->CheckBox1.SetChecked(true);
                SetField((*dialog_).*c.field, c.text);
                Press((c.button == IDOK ? dialog_->BitBtn1 : dialog_->BitBtn2).EnsureWindow());
              })
        .Then(StandardDialog, [&](HWND box) {
          message = MessageText(box);
          PressId(box, IDOK);
        });
    Open(script);
    // The message quotes the text exactly as typed: "1,000" is refused with its comma, not read as
    // 1 or 1000.
    EXPECT_EQ(message, Widen(std::string("'") + c.text + "' は整数ではありません."));
    EXPECT_FALSE(IsWindowVisible(dialog_->EnsureWindow()));
    EXPECT_EQ(Settings(), before);
  }
}

// The first showing leaves 300 in the dialog, then the launcher is set to 410 from outside. When
// the second showing fails on "x", the width must stay 410; 300 would mean that values kept from
// the first showing had been applied.
TEST_F(WindowDesign, FailedClosingBringsBackNoValuesOfAnEarlierShowing) {
  TModalScript first;
  first.Then(DesignDialog, [this](HWND) {
    SetField(dialog_->Edit2, "300");
    Press(dialog_->BitBtn1.EnsureWindow());
  });
  Open(first);
  // Stops here if the first showing did not apply its width, as the rest would then prove nothing.
  ASSERT_EQ(launcher_->ClientWidth(), 300);
  launcher_->SetClientSize(410, launcher_->ClientHeight());
  TModalScript second;
  second
      .Then(DesignDialog,
            [this](HWND) {
              SetField(dialog_->Edit2, "x");
              Press(dialog_->BitBtn1.EnsureWindow());
            })
      .Then(OverDesign, [](HWND box) { PressId(box, IDOK); });
  Open(second);
  EXPECT_EQ(launcher_->ClientWidth(), 410);
}

// A step control may group thousands, which would make the step after 999 read "1,000", a text the
// dialog refuses as a number. The OK at the end shows that the stepped text can be read back.
TEST_F(WindowDesign, StepButtonsWriteLargeNumbersWithoutGrouping) {
  std::string stepped;
  TModalScript script;
  script.Then(DesignDialog, [&](HWND) {
    SetField(dialog_->Edit2, "999");
    // Sent, not posted: the key has been handled when the call returns, so the new text can be
    // read right after it.
    SendMessageW(dialog_->Edit2.EnsureWindow(), WM_KEYDOWN, VK_UP, 0);
    stepped = dialog_->Edit2.Text();
    Press(dialog_->BitBtn1.EnsureWindow());
  });
  Open(script);
  EXPECT_EQ(stepped, "1000");
  EXPECT_EQ(launcher_->ClientWidth(), 1000);
}

TEST_F(WindowDesign, EmptiedPictureFieldRemovesThePictureAndTheSaveEmptiesIt) {
  WriteBitmap(Folder() / "deform_picture.bmp");
  ChangeMenu([](TMenuModel& menu) { menu.ImageFile = ".\\deform_picture.bmp"; });
  // Makes sure that the picture was accepted and loaded; the launcher drops a path it cannot load,
  // and the emptied field would then have nothing to remove.
  ASSERT_EQ(launcher_->Model().ImageFile, ".\\deform_picture.bmp");
  ASSERT_FALSE(launcher_->Picture().Empty());
  TModalScript script;
  script.Then(DesignDialog, [this](HWND) {
    SetField(dialog_->Edit5, "");
    Press(dialog_->BitBtn1.EnsureWindow());
  });
  Open(script);
  EXPECT_EQ(launcher_->Model().ImageFile, "");
  // The menu file written now holds the emptied entry.
  const fs::path menu = Folder() / "Vornel.dat";
  // Puts the old path on disk first, so a save that skipped empty values would leave it there and
  // be caught. The temporary stream closes at the end of the statement, before the launcher writes
  // the file.
  std::ofstream(menu, std::ios::binary) << "[Form]\r\nImage=.\\deform_picture.bmp\r\n";
  launcher_->WriteIniFile();
  std::ifstream in(menu, std::ios::binary);
  // Read in binary mode, so the line ends stay as written and "Image=" followed directly by one
  // shows an empty value.
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(written.find("Image=\r\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("deform_picture"), std::string::npos) << written;
}

// The same two files are placed in both folders. Below the program's folder a chosen path is
// shortened to begin with ".\"; elsewhere it stays whole.
TEST_F(WindowDesign, BrowsedPathsAreProgramRelativeInsideTheProgramFolder) {
  const fs::path inside = fs::path(launcher_->ProgramFolder().native()) / "deform_sub";
  const fs::path outside = fs::temp_directory_path() / "deform_elsewhere";
  for (const fs::path& folder : {inside, outside}) {
    fs::create_directories(folder);
    WriteBitmap(folder / "pic.bmp");
    // The icon is only a copy of the bitmap under another name. That is enough, as the dialog is
    // cancelled and only the path it shows matters.
    fs::copy_file(folder / "pic.bmp", folder / "menu.ico", fs::copy_options::overwrite_existing);
  }
  struct Case {
    TButton TForm2::*button;
    TEdit TForm2::*field;
    TOpenDialog TForm2::*dialog;
    fs::path file;
    std::string expected;
  } cases[] = {
      {&TForm2::Button2, &TForm2::Edit5, &TForm2::OpenDialog1, inside / "pic.bmp",
       ".\\deform_sub\\pic.bmp"},
      {&TForm2::Button2, &TForm2::Edit5, &TForm2::OpenDialog1, outside / "pic.bmp",
       PathToText(outside / "pic.bmp")},
      {&TForm2::Button4, &TForm2::Edit8, &TForm2::OpenDialog2, inside / "menu.ico",
       ".\\deform_sub\\menu.ico"},
      {&TForm2::Button4, &TForm2::Edit8, &TForm2::OpenDialog2, outside / "menu.ico",
       PathToText(outside / "menu.ico")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::string shown;
    std::vector<std::wstring> filters;
    TModalScript script;
    script.Then(DesignDialog, [&](HWND) { Press(((*dialog_).*c.button).EnsureWindow()); })
        .Then(OverDesign,
              [&](HWND dialog) {
                // Read before the file is chosen, while the file dialog still exists.
                filters = OfferedTypes(dialog);
                ChooseFile(dialog, c.file);
              })
        .Then(DesignDialog, [&](HWND) {
          shown = ((*dialog_).*c.field).Text();
          Press(dialog_->BitBtn2.EnsureWindow());
        });
    Open(script);
    EXPECT_EQ(shown, c.expected);
    // Joining with an empty name adds a trailing separator, so the folder is expected to end in
    // one. It is the folder of the file chosen last, ready for the next browsing.
    EXPECT_EQ(((*dialog_).*c.dialog).InitialDir, c.file.parent_path() / "");
    // Every picture format the launcher reads is offered first.
    const std::vector<std::wstring> offered =
        c.dialog == &TForm2::OpenDialog1
            ? std::vector<std::wstring>{L"画像ﾌｧｲﾙ (*.bmp;*.png;*.jpg;*.jpeg;*.gif)",
                                        L"ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ (*.bmp)", L"すべてのﾌｧｲﾙ (*.*)"}
            : std::vector<std::wstring>{L"ｱｲｺﾝ・画像ﾌｧｲﾙ (*.ico;*.png;*.jpg;*.jpeg;*.gif)",
                                        L"ｱｲｺﾝﾌｧｲﾙ (*.ico)"};
    EXPECT_EQ(filters, offered);
  }
  fs::remove_all(inside);
  fs::remove_all(outside);
}

// A Shift-JIS menu file cannot hold every character: OK refuses such a text
// with a message naming the field and the character, keeps the dialog open
// with what was typed and applies nothing. A Unicode menu file takes it.
TEST_F(WindowDesign, TextsTheMenuFileCannotHoldAreRefused) {
  struct Case {
    TEdit TForm2::*field;
    const char* text;
    const char* name;
    // The first character that does not fit. In "Café ✓" neither the é nor the tick fits, and the
    // message is expected to name the é.
    const char* refused;
  } cases[] = {
      {&TForm2::Edit1, "Café ✓", "ﾀｲﾄﾙの文字列", "é"},
      {&TForm2::Edit8, "icônes\\menu.ico", "ｱｲｺﾝ画像", "ô"},
      // The yen sign would be stored as a backslash: another path.
      {&TForm2::Edit5, "a¥b.bmp", "背景の画像", "¥"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Puts the launcher back to texts that Shift-JIS can hold, since the accepted half of an
    // earlier round may have left its title behind.
    ChangeMenu([](TMenuModel& menu) {
      menu.FileEncoding = TTextEncoding::ShiftJis;
      menu.Title = "Tavrelix";
      menu.IconFile = menu.ImageFile = "";
    });
    const TWindowSettings before = Settings();
    std::wstring message;
    std::string kept;
    TModalScript script;
    script
        .Then(DesignDialog,
              [&](HWND) {
                SetField((*dialog_).*c.field, c.text);
                Press(dialog_->BitBtn1.EnsureWindow());
              })
        .Then(StandardDialog,
              [&](HWND box) {
                message = MessageText(box);
                PressId(box, IDOK);
              })
        .Then(DesignDialog, [&](HWND) {
          // Read once the dialog takes input again, which also proves that the refusal did not
          // close it.
          kept = ((*dialog_).*c.field).Text();
          Press(dialog_->BitBtn2.EnsureWindow());
        });
    Open(script);
    EXPECT_NE(message.find(Widen(std::string("「") + c.name + "」")), std::wstring::npos);
    EXPECT_NE(message.find(Widen(std::string("「") + c.refused + "」")), std::wstring::npos);
    EXPECT_NE(message.find(L"UTF-8 (BOM 付き)"), std::wstring::npos);
    EXPECT_EQ(kept, c.text);
    EXPECT_EQ(Settings(), before);

    // OK closes at once, without a box (the script would report one); a
    // picture that cannot be loaded then clears its path, as it always does.
    ChangeMenu([](TMenuModel& menu) { menu.FileEncoding = TTextEncoding::Utf8Bom; });
    TModalScript accepted;
    accepted.Then(DesignDialog, [&](HWND) {
      SetField((*dialog_).*c.field, c.text);
      Press(dialog_->BitBtn1.EnsureWindow());
    });
    Open(accepted);
    // Only the title can be compared: the icon and picture paths name files that do not exist
    // here, so their fields may be cleared after OK.
    if (c.field == &TForm2::Edit1) {
      EXPECT_EQ(launcher_->Caption(), c.text);
    }
  }
}

// A file chosen with a browse button whose name a Shift-JIS menu file cannot
// hold is refused at once: the field keeps its text.
TEST_F(WindowDesign, ABrowsedNameTheMenuFileCannotHoldIsRefused) {
  const fs::path folder = fs::path(launcher_->ProgramFolder().native()) / "deform_names";
  fs::create_directories(folder);
  // Widened first, so that the name does not pass through the system's code page, which might not
  // have these characters.
  const fs::path file = folder / fs::path(Widen("café ✓.bmp"));
  WriteBitmap(file);
  ChangeMenu([](TMenuModel& menu) { menu.FileEncoding = TTextEncoding::ShiftJis; });
  std::wstring message;
  std::string shown;
  TModalScript script;
  script
      .Then(DesignDialog,
            [&](HWND) {
              // A text of its own to start from, so that a field emptied by the refusal can be
              // told from one left alone.
              SetField(dialog_->Edit5, "old.bmp");
              Press(dialog_->Button2.EnsureWindow());
            })
      .Then(OverDesign, [&](HWND dialog) { ChooseFile(dialog, file); })
      .Then(StandardDialog,
            [&](HWND box) {
              message = MessageText(box);
              PressId(box, IDOK);
            })
      .Then(DesignDialog, [&](HWND) {
        shown = dialog_->Edit5.Text();
        Press(dialog_->BitBtn2.EnsureWindow());
      });
  Open(script);
  EXPECT_NE(message.find(L"「背景の画像」"), std::wstring::npos);
  EXPECT_NE(message.find(L"「é」"), std::wstring::npos);
  EXPECT_EQ(shown, "old.bmp");
  fs::remove_all(folder);
}

// The choosers and both file dialogs belong to the design dialog, not to the
// launcher or to no window.
TEST_F(WindowDesign, ChoosersAndFileDialogsBelongToTheDialog) {
  TButton TForm2::*const buttons[] = {&TForm2::Button1, &TForm2::Button3, &TForm2::Button2,
                                      &TForm2::Button4};
  std::vector<HWND> owners;
  TModalScript script;
  // Queues two steps for each button and a last one that cancels the dialog, nine in all. The
  // steps run later, inside Open, so the button is captured by value; the loop variable is gone by
  // then.
  for (TButton TForm2::*button : buttons)
    script.Then(DesignDialog, [this, button](HWND) { Press(((*dialog_).*button).EnsureWindow()); })
        .Then(OverDesign, [&](HWND over) {
          owners.push_back(GetWindow(over, GW_OWNER));
          PressId(over, IDCANCEL);
        });
  script.Then(DesignDialog, [this](HWND) { Press(dialog_->BitBtn2.EnsureWindow()); });
  Open(script);
  // One entry for each button, all of them the dialog's window, so a chooser that never came up
  // shows as a wrong count too.
  EXPECT_EQ(owners, std::vector<HWND>(std::size(buttons), dialog_->Window()));
}

TEST_F(WindowDesign, DialogHasItsDesignedFrameSizeAndFocusOrder) {
  RECT client{}, outer{};
  LONG style = 0;
  TModalScript script;
  script.Then(DesignDialog, [&](HWND dialog) {
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &outer);
    style = GetWindowLongW(dialog, GWL_STYLE);
    Press(dialog_->BitBtn2.EnsureWindow());
  });
  Open(script);
  EXPECT_EQ(client.right, 337);
  EXPECT_EQ(client.bottom, 285);
  EXPECT_EQ(style & WS_THICKFRAME, 0);
  EXPECT_NE(style & WS_CAPTION, 0);
  // The middle of the window may be one pixel off the middle of the screen, as halving an odd sum
  // or width drops a half.
  EXPECT_NEAR((outer.left + outer.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((outer.top + outer.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  // The disabled swatch takes no focus; everything else in this order.
  const std::vector<const TControl*> expected = {
      &dialog_->Edit1,   &dialog_->CheckBox1, &dialog_->Edit8,   &dialog_->Button4,
      &dialog_->Edit2,   &dialog_->Edit3,     &dialog_->Button1, &dialog_->Edit5,
      &dialog_->Button2, &dialog_->UpDown1,   &dialog_->UpDown2, &dialog_->Edit6,
      &dialog_->Edit7,   &dialog_->UpDown3,   &dialog_->UpDown4, &dialog_->BitBtn1,
      &dialog_->BitBtn2, &dialog_->Button3};
  // Compares neighbours only, and strictly: two controls with the same place fail, while gaps
  // between the numbers are allowed.
  for (std::size_t i = 1; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i]->Name());
    EXPECT_LT(expected[i - 1]->TabOrder(), expected[i]->TabOrder());
  }
  EXPECT_FALSE(dialog_->Edit4.Enabled());
  EXPECT_EQ(dialog_->Font().Height(), -12);
  EXPECT_EQ(dialog_->Font().Charset(), SHIFTJIS_CHARSET);
}

} // namespace
