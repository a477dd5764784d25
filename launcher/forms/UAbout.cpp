#include "forms/UAbout.h"

#include "core/version.h"
#include "forms/UMain.h"
#include "core/dlgpictures.h"
#include "toolkit/bitmapbytes.h"
#include "base/fileencoding.h"
#include "base/fileio.h"
#include "base/path.h"

// The maker's lines are settings of the build (see forms/CMakeLists.txt).
#if !defined(VORNEL_ABOUT_COPYRIGHT) || !defined(VORNEL_ABOUT_HOMEPAGE) ||                         \
    !defined(VORNEL_ABOUT_MAIL)
#error "the build defines VORNEL_ABOUT_COPYRIGHT, VORNEL_ABOUT_HOMEPAGE and VORNEL_ABOUT_MAIL"
#endif

TAboutBox* AboutBox = nullptr;

namespace {

const TFormDesign kDesign = {"TAboutBox", "ﾊﾞｰｼﾞｮﾝ情報 ...",
                             0,           0,
                             349,         225,
                             bsDialog,    poScreenCenter,
                             clBtnFace,   {"ＭＳ Ｐゴシック", -12, SHIFTJIS_CHARSET, clBlack}};

} // namespace

TMemoryFigures PlatformMemoryFigures() {
  // The extended call: the older one caps its 32-bit total at 4 GiB or less.
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return {};
  return {status.ullTotalPhys, status.dwMemoryLoad};
}

std::string LocaleThousandsSeparator() {
  wchar_t separator[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, separator, 8) <= 0) return ",";
  return Narrow(separator);
}

TAboutBox::TAboutBox(const TForm1& launcher) : TForm(kDesign, &launcher), Launcher(launcher) {
  // Rows in focus order: OK first, so Enter closes the box at once.
  const TControlRow rows[] = {
      {OKButton, "OKButton", "OK", 264, 192, 67, 25},
      {PageControl1, "PageControl1", "", 0, 0, 349, 185},
      {TabSheet1, "TabSheet1", "ﾊﾞｰｼﾞｮﾝ情報", 0, 0, 0, 0, 0, &PageControl1},
      {Panel1, "Panel1", "", 0, 0, 341, 157, 0, &TabSheet1},
      {ProgramIcon, "ProgramIcon", "", 16, 16, 64, 64, 0, &Panel1},
      {Label1, "Label1", "Tavrelix", 96, 16, 225, 13, 0, &Panel1},
      {Label6, "Label6", "Ver." VORNEL_VERSION_TEXT, 96, 35, 225, 13, 0, &Panel1},
      {Label2, "Label2", VORNEL_ABOUT_COPYRIGHT, 96, 56, 225, 12, 0, &Panel1},
      {Label7, "Label7", VORNEL_ABOUT_HOMEPAGE, 96, 68, 225, 12, 0, &Panel1},
      {Label5, "Label5", VORNEL_ABOUT_MAIL, 96, 80, 225, 12, 0, &Panel1},
      {Bevel1, "Bevel1", "", 96, 104, 225, 2, 0, &Panel1},
      {Label3, "Label3", "Memory Available to Windows:", 96, 112, 168, 13, 0, &Panel1},
      {PhysMem, "PhysMem", "", 264, 112, 73, 13, 0, &Panel1},
      {Label4, "Label4", "Memory in Use:", 96, 128, 168, 13, 0, &Panel1},
      {FreeRes, "FreeRes", "", 264, 128, 73, 13, 0, &Panel1},
      {TabSheet2, "TabSheet2", "", 0, 0, 0, 0, 0, &PageControl1},
      {Memo1, "Memo1", "", 0, 0, 341, 157, 0, &TabSheet2},
  };
  CreateControls(rows);

  OKButton.SetDefault(true);
  OKButton.SetCancel(true);
  OKButton.SetModalResult(mrOk);
  TabSheet1.SetClientControl(Panel1);
  Panel1.SetBevelOuter(bvRaised);
  Panel1.SetBevelWidth(3);
  Panel1.SetBorder(true);
  LoadBitmapFromBytes(ProgramIcon.Picture(), ProductPicture());
  Bevel1.SetShape(bsTopLine);
  TabSheet2.SetClientControl(Memo1);
  Memo1.SetReadOnly(true);
  Memo1.SetColor(clBtnFace);
  Memo1.Font().SetName("ＭＳ Ｐゴシック");
  Memo1.Font().SetHeight(-12);
  Memo1.Font().SetColor(clGray);

  ReadMemoryFigures = PlatformMemoryFigures;
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormCreate(); };
  AboutBox = this;
  DoCreate();
}

TAboutBox::~TAboutBox() {
  if (AboutBox == this) AboutBox = nullptr;
}

void TAboutBox::FormCreate() {
  const TMemoryFigures figures = ReadMemoryFigures();
  PhysMem.SetCaption(FormatKilobytes(figures.TotalPhys, LocaleThousandsSeparator()));
  FreeRes.SetCaption(FormatMemoryLoad(figures.MemoryLoad));
  // The memory lines' labels never wrap and their values are never cut, even
  // in a font wider than the designed one.
  for (TLabel* line : {&Label3, &Label4, &PhysMem, &FreeRes})
    line->FitTextToWidth(line->Width());
  Panel1.SetCaption("");
  Label1.SetCaption("Tavrelix");
  const TIniFile* const menuFile = Launcher.MenuFile();
  if (!menuFile) return; // the launcher has closed its menu file
  const TPath& file = menuFile->FileName();
  TabSheet2.SetCaption(PathToText(file));
  // The system's own test: the library's file-status call would bring its
  // whole file-operations part, streams included, into the program.
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    // A file that vanished or was locked since the test keeps the memo as it
    // was, like a missing one: the box itself has nothing to report. The text
    // shows in the file's own encoding, as the launcher read it.
    const TFileContent content = ReadWholeFile(file);
    if (content.Status == TReadStatus::Ok) Memo1.SetText(DecodeFileText(content.Bytes));
  }
}
