// Menu files in every encoding the launcher reads: what the window shows,
// what a started program receives, what the save writes back, and a
// Shift-JIS file that refuses what it cannot hold.
#include "dialogs.h"
#include "e2e_fixture.h"

#include "base/fileencoding.h"
#include "base/textcodec.h"

#include <algorithm>
#include <map>

namespace {

using cases::operator<<;

namespace fs = std::filesystem;

// A menu in accented Latin, Korean and simplified Chinese with a symbol
// outside every Japanese code page, in a title, a caption, a tip, a question
// and a parameter; a comment and a section the launcher does not know.
const char kMenu[] = "; 多言語のメニュー é ü ç 한국어 简体中文 ✓\r\n"
                     "[Form]\r\n"
                     "Title=Café ✓ 메뉴 简体\r\n"
                     "NoEdit=0\r\n"
                     "[B1]\r\n"
                     "Caption=Ünïcode ✓\r\n"
                     "Command=recorder.exe\r\n"
                     "Param=é ✓ 한국 简体\r\n"
                     "MsgFlag=1\r\n"
                     "MsgText=Continuer ? 계속 继续 ✓\r\n"
                     "Hint=Astuce ✓ 힌트 提示\r\n"
                     "\r\n"
                     "[Extra]\r\n"
                     "Clé=valeur ✓ 값\r\n";

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.emplace_back(text.substr(at, end - at));
    if (end == std::string_view::npos) break;
    at = end + 2;
  }
  return lines;
}

struct TEncodingCase {
  const char* name;
  TTextEncoding encoding;
};
class Encoding : public TE2ETest, public testing::WithParamInterface<TEncodingCase> {};

TEST_P(Encoding, ShowsStartsAndSavesEveryCharacter) {
  const TTextEncoding encoding = GetParam().encoding;
  const std::string before = MenuFileBytes(kMenu, encoding);
  ASSERT_EQ(DetectEncoding(before), encoding);
  WriteBytes(Path(L"Vornel.dat"), before);
  {
    TSession session(folder_, L"");
    EXPECT_EQ(WindowText(session.Window()), L"Café ✓ 메뉴 简体");
    EXPECT_EQ(WindowText(session.Button(1)), L"Ünïcode ✓");

    session.Click(1);
    const HWND box = session.WaitMessageBox();
    EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)), L"Continuer ? 계속 继续 ✓");
    PostMessageW(GetDlgItem(box, IDYES), BM_CLICK, 0, 0);
    const auto records = WaitRecords(folder_);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Arguments(), L"é ✓ 한국 简体") << Utf8(records[0].commandLine);
    session.Click(24);
    session.WaitClosed();
  }
  const std::string after = ReadBytes(Path(L"Vornel.dat"));
  EXPECT_EQ(DetectEncoding(after), encoding) << "the save changed the encoding";
  EXPECT_TRUE(after.starts_with(ByteOrderMark(encoding)));
  const auto saved = Lines(DecodeFileText(after));
  ASSERT_FALSE(saved.empty());
  // Every line of the old file is still there, in its order, the texts whole.
  std::size_t next = 0;
  for (const std::string& line : Lines(kMenu)) {
    const auto found =
        std::find(saved.begin() + static_cast<std::ptrdiff_t>(next), saved.end(), line);
    EXPECT_NE(found, saved.end()) << "lost or moved: " << line;
    if (found != saved.end()) next = static_cast<std::size_t>(found - saved.begin()) + 1;
  }
  EXPECT_TRUE(InSection(saved, "[Form]", "Width=449"));
  EXPECT_TRUE(InSection(saved, "[B24]", "Caption=24"));
}

TEST_P(Encoding, TheButtonDialogStoresANewCaptionWhole) {
  const TTextEncoding encoding = GetParam().encoding;
  WriteBytes(Path(L"Vornel.dat"), MenuFileBytes(kMenu, encoding));
  {
    TSession session(folder_, L"");
    const HWND dialog = OpenButtonDialog(session);
    Type(ChildShowing(dialog, L"Edit", L"Ünïcode ✓"), L"Nouveau ✓ 새로운 新的 😀");
    PostMessageW(ChildShowing(dialog, L"Button", L"OK"), BM_CLICK, 0, 0);
    // The launcher applies the entries once the dialog's loop has ended, a
    // moment after its window is gone.
    const std::wstring caption = L"Nouveau ✓ 새로운 新的 😀";
    WaitUntil([&] { return WindowText(session.Button(1)) == caption; }, kPatience);
    EXPECT_EQ(WindowText(session.Button(1)), caption);
    EXPECT_TRUE(session.Windows(L"TForm3").empty());
    session.Click(24);
    session.WaitClosed();
  }
  const std::string after = ReadBytes(Path(L"Vornel.dat"));
  EXPECT_EQ(DetectEncoding(after), encoding);
  const auto saved = Lines(DecodeFileText(after));
  EXPECT_TRUE(InSection(saved, "[B1]", "Caption=Nouveau ✓ 새로운 新的 😀"));
  EXPECT_TRUE(InSection(saved, "[B1]", "Hint=Astuce ✓ 힌트 提示"));
}

const TEncodingCase kEncodingCases[] = {
    {"Utf8WithByteOrderMark", TTextEncoding::Utf8Bom},
    {"Utf8WithoutByteOrderMark", TTextEncoding::Utf8},
    {"Utf16Le", TTextEncoding::Utf16Le},
};

INSTANTIATE_TEST_SUITE_P(E2E, Encoding, testing::ValuesIn(kEncodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In a Shift-JIS menu file a text that Shift-JIS cannot hold is refused with
// a message; the dialog stays open with it, and the file keeps its bytes.
struct TRefusalCase {
  const char* name;
  const wchar_t* shown; // the field's text when the dialog opens
  const wchar_t* typed; // what the author types there
  const wchar_t* field; // the field's name in the message
  const wchar_t* refused;
};
class ShiftJisRefusal : public TE2ETest, public testing::WithParamInterface<TRefusalCase> {};

TEST_P(ShiftJisRefusal, NamesTheFieldAndTheCharacterAndStoresNothing) {
  const auto& c = GetParam();
  WriteMenu({L"[Form]", L"Title=日本語のメニュー", L"[B1]", L"Caption=開始", L"Command=start.exe"});
  const std::string before = ReadBytes(Path(L"Vornel.dat"));
  {
    TSession session(folder_, L"");
    const HWND dialog = OpenButtonDialog(session);
    const HWND field = ChildShowing(dialog, L"Edit", c.shown);
    Type(field, c.typed);
    PostMessageW(ChildShowing(dialog, L"Button", L"OK"), BM_CLICK, 0, 0);
    const HWND box = session.WaitMessageBox();
    const std::wstring message = WindowText(GetDlgItem(box, 0xFFFF));
    EXPECT_NE(message.find(c.field), std::wstring::npos) << Utf8(message);
    EXPECT_NE(message.find(std::wstring(L"「") + c.refused + L"」"), std::wstring::npos)
        << Utf8(message);
    EXPECT_NE(message.find(L"UTF-8"), std::wstring::npos) << "says how to make the file UTF-8";
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !session.MessageBox(); }, kPatience));
    session.Settle();
    ASSERT_FALSE(session.Windows(L"TForm3").empty()) << "the dialog closed";
    EXPECT_EQ(ControlText(field), c.typed) << "the typed text is gone";
    EXPECT_EQ(WindowText(session.Button(1)), L"開始") << "the refused text was applied";

    PostMessageW(ChildShowing(dialog, L"Button", L"ｷｬﾝｾﾙ"), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return session.Windows(L"TForm3").empty(); }, kPatience));
    session.Click(24);
    session.WaitClosed();
  }
  // The save ran (the file is writable) and added the keys it lacked, but the
  // lines it read keep their bytes and nothing stands in for the refused text.
  const std::string after = ReadBytes(Path(L"Vornel.dat"));
  EXPECT_EQ(DetectEncoding(after), TTextEncoding::ShiftJis);
  const auto saved = ReadLines(Path(L"Vornel.dat"));
  for (const std::string& line : Lines(before))
    EXPECT_NE(std::find(saved.begin(), saved.end(), line), saved.end()) << "lost: " << line;
  EXPECT_EQ(after.find('?'), std::string::npos);
  EXPECT_EQ(after.find("Caf"), std::string::npos);
}

const TRefusalCase kRefusalCases[] = {
    {"AccentAndCheckInACaption", L"開始", L"Café ✓", L"ｷｬﾌﾟｼｮﾝ", L"é"},
    // The yen sign would become a backslash: another path.
    {"YenSignInACommand", L"start.exe", L"a¥b.txt", L"起動 ｺﾏﾝﾄﾞ or ﾌｧｲﾙ", L"¥"},
};

INSTANTIATE_TEST_SUITE_P(E2E, ShiftJisRefusal, testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A menu file of the user's UI language comes before the program's own, and
// the edits are saved to it. Under Wine the UI language is the locale the
// launcher's process tree started with: this test runs under the Japanese
// one and again under the English one (e2e_driver.en_us).

using E2EUiLanguage = TE2ETest;

TEST_F(E2EUiLanguage, PicksTheMenuFileOfTheLanguageAndSavesToIt) {
  const std::wstring language = UiLanguageName();
  const std::wstring read = language == L"en-US"   ? L"Vornel.en.dat"
                            : language == L"ja-JP" ? L"Vornel.ja-JP.dat"
                                                   : L"";
  ASSERT_FALSE(read.empty()) << "runs under en-US or ja-JP, not " << Utf8(language);
  // A full tag comes before the language alone, and both before the program's.
  std::map<std::wstring, std::string> before;
  for (const wchar_t* name :
       {L"Vornel.dat", L"Vornel.en.dat", L"Vornel.ja-JP.dat", L"Vornel.ja.dat"}) {
    WriteBytes(Path(name), MenuFileBytes(Utf8(std::wstring(L"[Form]\r\nTitle=") + name + L"\r\n"),
                                         TTextEncoding::Utf8Bom));
    before[name] = ReadBytes(Path(name));
  }
  {
    TSession session(folder_, L"");
    EXPECT_EQ(WindowText(session.Window()), read);
    session.Click(24);
    session.WaitClosed();
  }
  for (const auto& [name, bytes] : before) {
    if (name == read)
      EXPECT_NE(ReadBytes(Path(name)), bytes) << Utf8(name) << " was not saved";
    else
      EXPECT_EQ(ReadBytes(Path(name)), bytes) << Utf8(name) << " was written";
  }
}

// A menu file named on the command line is taken as named.
TEST_F(E2EUiLanguage, AnArgumentNamesTheMenuFileWhateverTheLanguage) {
  WriteBytes(Path(L"Vornel.en.dat"), "[Form]\r\nTitle=en\r\n");
  WriteBytes(Path(L"Vornel.ja.dat"), "[Form]\r\nTitle=ja\r\n");
  WriteBytes(Path(L"menu2.dat"), "[Form]\r\nTitle=menu2\r\n");
  TSession session(folder_, L"menu2.dat");
  EXPECT_EQ(WindowText(session.Window()), L"menu2");
  session.Click(24);
  session.WaitClosed();
}

} // namespace
