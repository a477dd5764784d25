// Buttons that know their target, with the real shell: a missing target
// hidden or greyed out, the target of this 64-bit machine, the verb, the
// working folder, the fallback, the keys saved only where they were, and
// each of them set through the button settings dialog.
#include "dialogs.h"
#include "e2e_fixture.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// The arguments the recorder in `folder` received, oldest first.
std::vector<std::wstring> ArgumentsIn(const fs::path& folder) {
  std::vector<std::wstring> out;
  for (const TRecord& r : ReadRecords(folder))
    out.push_back(r.Arguments());
  return out;
}

// Clicks button n and waits until the recorder in `folder` has one more line.
TRecord ClickAndRecord(const TSession& session, int n, const fs::path& folder) {
  const std::size_t before = ReadRecords(folder).size();
  session.Click(n);
  Check(WaitUntil([&] { return ReadRecords(folder).size() > before; }, kPatience),
        "button " + std::to_string(n) + " started nothing");
  return ReadRecords(folder).back();
}

// The lines of the file's section `section` ("[B3]"), without the header,
// whatever the line ends.
std::vector<std::string> SectionLines(const std::string& file, const std::string& section) {
  std::vector<std::string> lines;
  bool inside = false;
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t end = file.find('\n', at);
    if (end == std::string::npos) end = file.size();
    std::string line = file.substr(at, end - at);
    if (line.ends_with('\r')) line.pop_back();
    at = end + 1;
    if (line.starts_with('['))
      inside = line == section;
    else if (inside)
      lines.push_back(line);
  }
  return lines;
}

const char* const kNewKeys[] = {
    "IfMissing=", "Command64=", "CommandArm64=", "Fallback=", "Verb=", "Directory="};

// The lines of a section that set one of the new keys, in their order.
std::vector<std::string> NewKeyLines(const std::string& file, int n) {
  std::vector<std::string> found;
  for (const std::string& line : SectionLines(file, "[B" + std::to_string(n) + "]"))
    for (const char* key : kNewKeys)
      if (line.rfind(key, 0) == 0) found.push_back(line);
  return found;
}

using E2ETargets = TE2ETest;

TEST_F(E2ETargets, ShownChosenAndStartedAsTheKeysSayAndSavedAsTheyWere) {
  fs::create_directories(Path(L"x64"));
  fs::copy_file(Recorder(), Path(L"x64") / L"recorder.exe");
  fs::create_directories(Path(L"sub"));
  fs::create_directories(Path(L"docs"));
  WriteBytes(Path(L"docs") / L"guide.zzqq", "a type no program opens");
  // Line ends of LF alone, which the save keeps as they are.
  WriteBytes(Path(L"Vornel.dat"), R"([B1]
Command=.\gone.exe
IfMissing=hide
[B2]
Command=.\gone.exe
IfMissing=disable
[B3]
Command=.\recorder.exe
Param=present
IfMissing=hide
; A bare command is the shell's to find: never looked for.
[B4]
Command=gone.exe
IfMissing=hide
; This machine is 64-bit, for the 32-bit launcher too.
[B5]
Command=.\gone.exe
Command64=.\x64\recorder.exe
Param=64
IfMissing=Hide
[B6]
Command=.\recorder.exe
Param=runas
Verb=runas
[B7]
Command=.\recorder.exe
Param=dir
Directory=.\sub
[B8]
Command=.\recorder.exe
Param=never
Directory=.\nowhere
[B9]
Command=.\docs\guide.zzqq
Fallback=.\recorder.exe
[B10]
Command=.\missing.exe
Param=nofallback
Fallback=.\recorder.exe
[B11]
Command=.\recorder.exe
IfMissing=disable
)");
  const std::string written = ReadBytes(Path(L"Vornel.dat"));
  std::wstring opened; // what the fallback received
  {
    TSession session(folder_, L"");
    EXPECT_FALSE(IsWindowVisible(session.Button(1))) << "a missing target's button is shown";
    EXPECT_TRUE(IsWindowVisible(session.Button(2)));
    EXPECT_FALSE(IsWindowEnabled(session.Button(2))) << "a missing target's button is enabled";
    for (int n : {3, 4, 5, 11}) {
      SCOPED_TRACE(n);
      EXPECT_TRUE(IsWindowVisible(session.Button(n)));
      EXPECT_TRUE(IsWindowEnabled(session.Button(n)));
    }

    EXPECT_EQ(ClickAndRecord(session, 3, folder_).Arguments(), L"present");
    EXPECT_EQ(ClickAndRecord(session, 5, Path(L"x64")).Arguments(), L"64");
    EXPECT_EQ(ClickAndRecord(session, 6, folder_).Arguments(), L"runas");
    const TRecord inFolder = ClickAndRecord(session, 7, folder_);
    EXPECT_EQ(inFolder.Arguments(), L"dir");
    EXPECT_TRUE(SamePath(inFolder.folder, Path(L"sub").wstring())) << Utf8(inFolder.folder);
    const TRecord viewer = ClickAndRecord(session, 9, folder_);
    opened = viewer.Arguments();
    ASSERT_GE(opened.size(), 2u);
    EXPECT_EQ(opened.front(), L'"');
    EXPECT_EQ(opened.back(), L'"');
    EXPECT_TRUE(
        SamePath(opened.substr(1, opened.size() - 2), (Path(L"docs") / L"guide.zzqq").wstring()))
        << Utf8(opened);

    // A missing working folder: its message, and nothing started.
    session.Click(8);
    const HWND box = session.WaitMessageBox();
    const std::wstring message = WindowText(GetDlgItem(box, 0xFFFF));
    EXPECT_TRUE(message.starts_with(L"作業ﾌｫﾙﾀﾞ ")) << Utf8(message);
    EXPECT_NE(message.find(L"\\nowhere がありません"), std::wstring::npos) << Utf8(message);
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !session.MessageBox(); }, kPatience));

    // A missing program is no missing association: the fallback stays out.
    session.Click(10);
    session.Settle();
    Sleep(1000); // a recorder started by mistake would have written by now
    EXPECT_FALSE(session.MessageBox().has_value());
    session.Click(24);
    session.WaitClosed();
  }
  const std::vector<std::wstring> started = {L"present", L"runas", L"dir", opened};
  EXPECT_EQ(ArgumentsIn(folder_), started) << "the refused or failed starts started something";

  // The new keys come back as they were, and are added nowhere.
  const std::string saved = ReadBytes(Path(L"Vornel.dat"));
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(NewKeyLines(saved, n), NewKeyLines(written, n));
  }
  EXPECT_EQ(NewKeyLines(saved, 5),
            (std::vector<std::string>{"Command64=.\\x64\\recorder.exe", "IfMissing=Hide"}));

  // Now the file holds every key: a run without an edit saves its very bytes.
  {
    TSession session(folder_, L"");
    session.Click(24);
    session.WaitClosed();
  }
  EXPECT_EQ(ReadBytes(Path(L"Vornel.dat")), saved);
}

TEST_F(E2ETargets, TheButtonDialogSetsEachNewKey) {
  WriteMenu({L"[B1]", L"Command=.\\recorder.exe", L"[B2]", L"Command=b.exe", L"Verb=print"});
  {
    TSession session(folder_, L"");
    const HWND dialog = OpenButtonDialog(session);
    PostMessageW(ChildShowing(dialog, L"Button", L"詳細 >>"), BM_CLICK, 0, 0);
    ChildShowing(dialog, L"Button", L"<< 詳細");
    // Each field follows its label.
    const auto field = [&](const wchar_t* label) {
      return GetWindow(ChildShowing(dialog, L"Static", label), GW_HWNDNEXT);
    };
    Type(field(L"64ﾋﾞｯﾄ版："), L".\\gone64.exe");
    Type(field(L"ARM64版："), L".\\arm64\\setup.exe");
    Type(field(L"代替ﾌﾟﾛｸﾞﾗﾑ："), L".\\viewer.exe");
    Type(field(L"作業ﾌｫﾙﾀﾞ："), L".\\work");
    Type(field(L"動詞："), L"runas");
    PostMessageW(ChildShowing(dialog, L"Button", L"隠す"), BM_CLICK, 0, 0);
    PostMessageW(ChildShowing(dialog, L"Button", L"OK"), BM_CLICK, 0, 0);
    // Applied after the edit: the 64-bit target this machine takes is missing.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(session.Button(1)); }, kPatience))
        << "the edited button's missing target left it shown";
    session.Click(24);
    session.WaitClosed();
  }
  const std::string saved = ReadBytes(Path(L"Vornel.dat"));
  EXPECT_EQ(NewKeyLines(saved, 1),
            (std::vector<std::string>{"IfMissing=hide", "Command64=.\\gone64.exe",
                                      "CommandArm64=.\\arm64\\setup.exe", "Fallback=.\\viewer.exe",
                                      "Verb=runas", "Directory=.\\work"}));
  const std::vector<std::string> b1 = SectionLines(saved, "[B1]");
  EXPECT_NE(std::find(b1.begin(), b1.end(), "Visible=1"), b1.end())
      << "the hidden button's own visibility was changed";
  EXPECT_EQ(NewKeyLines(saved, 2), std::vector<std::string>{"Verb=print"});
  for (int n = 3; n <= 24; ++n)
    EXPECT_TRUE(NewKeyLines(saved, n).empty()) << n;
}

} // namespace
