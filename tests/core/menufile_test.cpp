/*
 * Checks how a menu model is read from ini text and written back, mostly by comparing bytes with
 * what a save should leave. Load builds a model from text, LoadAndSave writes it over a second
 * parse of the same text, and ExampleFile spells out the complete result for an empty input. Case
 * tables drive the tests of single keys and sections. Later tests put a file behind the text:
 * TMemoryStore counts and fails file access, and the last ones use real temporary folders. A save
 * works on the file's current text as well as the model, which is how unknown lines and the
 * encoding survive.
 */
#include "core/menudata.h"
#include "core/menufile.h"

#include "base/bytetext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "files.h"

namespace {

using namespace std::string_literals;

// The title a load falls back on when [Form] has no Title key. ExampleFile spells out the same
// word, so the two must change together.
const std::string kApplicationTitle = "Tavrelix";
// The design font's name as the model holds it, and as a Shift-JIS file does.
const std::string kDesignFontName = "ＭＳ Ｐゴシック";
// Fifteen bytes: two for each full-width character and one for the space. Spelled as escapes
// because the literals in this source are UTF-8, while a new menu file is Shift-JIS.
const std::string kDesignFontNameBytes =
    "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";
// The tail of the write error's message; the path of the file comes directly before it.
const std::string kCannotWrite = " に書き込めません";

// Starts from a fresh model, so whatever the file leaves out shows the load's default and not a
// value from an earlier load.
TMenuModel Load(const std::string& file) {
  TMenuModel model;
  ReadIniFile(model, TIniText(file), kApplicationTitle);
  return model;
}

// The file as a save leaves it when it starts from `file` and nothing was edited.
std::string LoadAndSave(const std::string& file) {
  // The text is parsed twice: once to fill the model and once as the target that the save edits.
  // Without the second parse the save would have no unknown lines, key order or encoding to keep.
  const TMenuModel model = Load(file);
  TIniText ini(file);
  WriteIniFile(model, ini);
  return ini.Bytes();
}

// The file that a save writes into an empty file, nothing edited, at 96 dpi.
std::string ExampleFile() {
  // The order of the keys matters as much as their values, since tests compare this text byte for
  // byte with a save.
  std::string file = "[Form]\r\nTitle=Tavrelix\r\nWidth=449\r\nHeight=297\r\nColor=$80000018\r\n"
                     "Image=\r\nImageLeft=0\r\nImageTop=0\r\nHideBar=0\r\nIcon=\r\n"
                     "FontName=" +
                     kDesignFontNameBytes + "\r\nFontSize=10\r\nFontCharset=128\r\nFontStyle=0\r\n";
  // Entries fill three columns of eight, top to bottom. For n = 10, (10 - 1) / 8 = 1 picks Left
  // 160 and (10 - 1) % 8 = 1 picks Top 56.
  const char* lefts[] = {"24", "160", "296"};
  const char* tops[] = {"24", "56", "88", "120", "152", "184", "216", "248"};
  for (int n = 1; n <= 24; ++n) {
    const std::string number = std::to_string(n);
    file += "[B" + number + "]\r\nLeft=" + lefts[(n - 1) / 8] + "\r\nTop=" + tops[(n - 1) % 8] +
            "\r\nWidth=129\r\nHeight=25\r\nTabOrder=-1\r\nCaption=" + number +
            "\r\nCommand=\r\nParam=\r\nVisible=1\r\nShow=1\r\nExit=0\r\nMsgFlag=0\r\n"
            "MsgText=\r\nHint=\r\n";
  }
  return file;
}

// An empty text counts as Shift-JIS, which is why the expected font name is in that encoding's
// bytes.
TEST(MenuFile, SaveFillsAnEmptyFileLikeTheExample) {
  EXPECT_EQ(LoadAndSave(""), ExampleFile());
}

// Sets values that differ from the defaults, so a key that the save drops or the load ignores
// makes the models unequal. The optional keys of entries 5 and 24 have to be created here, because
// the target text starts empty.
TEST(MenuFile, ASavedFileLoadsToTheSameModel) {
  TMenuModel model = Load("");
  model.Title = "メニュー";
  model.Color = 0x00FF8000;
  model.HideBar = true;
  model.Font.SetName("Arial", model.FileEncoding);
  model.Font.SetItalic(true);
  model.Commands[5].Command = ".\\setup.exe";
  model.Commands[5].MsgFlag = true;
  model.Commands[5].MsgText = "Install?";
  model.Commands[24].TabOrder = 40;
  model.Commands[5].IfMissing = "hide";
  model.Commands[5].Command64 = ".\\setup64.exe";
  model.Commands[5].CommandArm64 = ".\\setuparm.exe";
  model.Commands[5].Fallback = "viewer.exe";
  model.Commands[5].Verb = "runas";
  model.Commands[5].Directory = ".\\setup";
  model.Commands[5].Icon = ".\\pictures\\setup.ico";
  model.Commands[24].Icon = "*";
  TIniText ini;
  WriteIniFile(model, ini);
  EXPECT_EQ(Load(ini.Bytes()), model);
}

// One key in a small input file and the value found under it after a load and a save. Where the
// input gives nothing usable, the expected value is the default.
struct TKeyCase {
  const char* File;
  const char* Section;
  const char* Key;
  std::string Saved; // the value the save writes back
};

// Numbers may be decimal or hexadecimal with $ or 0x; what does not parse gives the default. Color
// is held as 32 unsigned bits, so -2147483624 becomes $80000018, while $100000000 does not fit and
// falls back. A negative Left or Top and a Width or Height below 1 give way to the default grid,
// yet Left=0 and Width=1 stand. Flags are numbers too: HideBar=5 is saved as 1, but True is no
// number and gives 0. Section and key names match in either case, as [b10] shows.
const TKeyCase kKeyCases[] = {
    {"[Form]\r\nColor=255", "Form", "Color", "$0000FF"},
    {"[Form]\r\nColor=$FF", "Form", "Color", "$0000FF"},
    {"[Form]\r\nColor=$ff", "Form", "Color", "$0000FF"},
    {"[Form]\r\nColor=0xFF", "Form", "Color", "$0000FF"},
    {"[Form]\r\nColor=0x", "Form", "Color", "$80000018"},
    {"[Form]\r\nColor=-$FF", "Form", "Color", "$80000018"},
    {"[Form]\r\nColor=$100000000", "Form", "Color", "$80000018"},
    {"[Form]\r\nColor=red", "Form", "Color", "$80000018"},
    {"[Form]\r\nColor=$80000018", "Form", "Color", "$80000018"},
    {"[Form]\r\nColor=-2147483624", "Form", "Color", "$80000018"},
    {"[Form]\r\nColor=$123", "Form", "Color", "$000123"},
    {"[Form]\r\nHideBar=True", "Form", "HideBar", "0"},
    {"[Form]\r\nHideBar=-1", "Form", "HideBar", "1"},
    {"[Form]\r\nHideBar=5", "Form", "HideBar", "1"},
    {"[Form]\r\nTitle=", "Form", "Title", ""},
    {"[Form]\r\nTitle=Disc", "Form", "Title", "Disc"},
    {"[Form]", "Form", "Title", "Tavrelix"},
    {"[Form]\r\nWidth=abc", "Form", "Width", "449"},
    {"[Form]\r\nWidth=0x20", "Form", "Width", "32"},
    {"[Form]\r\nWidth=0", "Form", "Width", "0"},
    {"[Form]\r\nImageLeft=-5", "Form", "ImageLeft", "-5"},
    {"[Form]\r\nImage=.\\back.bmp", "Form", "Image", ".\\back.bmp"},
    {"[Form]\r\nFontStyle=0", "Form", "FontStyle", "0"},
    {"[Form]\r\nFontStyle=4", "Form", "FontStyle", "0"},
    {"[Form]\r\nFontStyle=-1", "Form", "FontStyle", "0"},
    {"[Form]\r\nFontStyle=1", "Form", "FontStyle", "1"},
    {"[Form]\r\nFontStyle=2", "Form", "FontStyle", "2"},
    {"[Form]\r\nFontStyle=$3", "Form", "FontStyle", "3"},
    {"[Form]\r\nFontName=", "Form", "FontName", kDesignFontName},
    {"[Form]\r\nFontName=Arial", "Form", "FontName", "Arial"},
    {"[Form]\r\nFontName=0123456789012345678901234567890123456789", "Form", "FontName",
     "0123456789012345678901234567890"},
    {"[Form]\r\nFontSize=12", "Form", "FontSize", "12"},
    {"[Form]\r\nFontSize=big", "Form", "FontSize", "10"},
    {"[Form]\r\nFontCharset=384", "Form", "FontCharset", "128"},
    {"[Form]\r\nFontCharset=0", "Form", "FontCharset", "0"},
    {"[Form]\r\nFontCharset=x", "Form", "FontCharset", "128"},
    {"[B10]\r\nLeft=-1", "B10", "Left", "160"},
    {"[B10]\r\nLeft=-300", "B10", "Left", "160"},
    {"[B10]\r\nLeft=abc", "B10", "Left", "160"},
    {"[B10]", "B10", "Left", "160"},
    {"[B10]\r\nLeft=$FFFFFFFF", "B10", "Left", "160"},
    {"[B10]\r\nLeft=0", "B10", "Left", "0"},
    {"[B10]\r\nLeft=0x10", "B10", "Left", "16"},
    {"[B10]\r\nLeft=900", "B10", "Left", "900"},
    {"[B10]\r\nLeft=5", "B10", "Top", "56"},
    {"[B10]\r\nTop=-1", "B10", "Top", "56"},
    {"[B10]\r\nWidth=0", "B10", "Width", "129"},
    {"[B10]\r\nWidth=1", "B10", "Width", "1"},
    {"[B10]\r\nHeight=-5", "B10", "Height", "25"},
    {"[B10]\r\nCaption=", "B10", "Caption", ""},
    {"[B10]\r\nCaption=&Setup", "B10", "Caption", "&Setup"},
    {"[B10]", "B10", "Caption", "10"},
    {"[B24]", "B24", "Caption", "24"},
    {"[B10]\r\nVisible=no", "B10", "Visible", "1"},
    {"[B10]\r\nVisible=0", "B10", "Visible", "0"},
    {"[B10]\r\nTabOrder=40", "B10", "TabOrder", "40"},
    {"[B10]", "B10", "TabOrder", "-1"},
    {"[B10]\r\nShow=7", "B10", "Show", "7"},
    {"[B10]", "B10", "Show", "1"},
    {"[B10]\r\nExit=1", "B10", "Exit", "1"},
    {"[B10]\r\nMsgFlag=2", "B10", "MsgFlag", "1"},
    {"[B10]\r\nHint=\"quoted\"", "B10", "Hint", "quoted"},
    {"[b10]\r\ncommand=readme.txt", "B10", "Command", "readme.txt"},
    {"[B10]\r\nParam=/s", "B10", "Param", "/s"},
    {"[B10]\r\nMsgText=Go?", "B10", "MsgText", "Go?"},
    {"[B24]\r\nCommand=ignored.exe", "B24", "Command", "ignored.exe"},
};

// GoogleTest finds this overload through the argument's type, so it has to stay in the same
// namespace as TKeyCase. Printing the file as a quoted string keeps its line breaks escaped in the
// test output.
void PrintTo(const TKeyCase& c, std::ostream* out) {
  *out << testing::PrintToString(std::string(c.File)) << " " << c.Key;
}

class MenuKey : public testing::TestWithParam<TKeyCase> {};

// Compares the value as the parser returns it, not the raw line. Quotes around a Hint therefore do
// not show in the comparison.
TEST_P(MenuKey, ReadsAndSavesBack) {
  const TKeyCase& c = GetParam();
  const std::string saved = LoadAndSave(c.File);
  // The fallback "<missing>" equals no expected value, so a key that was not written fails even
  // where the expected value is empty.
  EXPECT_EQ(TIniText(saved).ReadString(c.Section, c.Key, "<missing>"), c.Saved)
      << c.File << " -> " << c.Key;
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuKey, testing::ValuesIn(kKeyCases));

// The keys after Hint are written only where the file has them or the model
// sets them, so a file without them saves exactly as before they existed.
const char* const kOptionalKeys[] = {"IfMissing", "Command64", "CommandArm64", "Fallback",
                                     "Verb",      "Directory", "Icon"};

// The complete example with all seven optional keys added to a middle section and to the last one,
// since the end of a section is found differently in each.
std::string EveryKeyFile() {
  std::string file = ExampleFile();
  const std::string extra = "IfMissing=Disable\r\nCommand64=.\\x64\\setup.exe\r\n"
                            "CommandArm64=.\\arm64\\setup.exe\r\nFallback=.\\viewer.exe\r\n"
                            "Verb=runas\r\nDirectory=.\\x64\r\nIcon=*\r\n";
  for (const std::string section : {"[B4]", "[B24]"}) {
    // The next "\r\n[" marks the end of the section, and adding 2 steps over the line break to the
    // start of the next header. [B24] has no header after it, so its keys go to the end of the
    // text.
    const auto next = file.find("\r\n[", file.find(section));
    file.insert(next == std::string::npos ? file.size() : next + 2, extra);
  }
  return file;
}

TEST(MenuFile, EveryKeyOfEveryEntrySavedByteForByte) {
  const std::string file = EveryKeyFile();
  // The load assertions below mean little if the text changes on the way, so a difference here
  // ends the test.
  ASSERT_EQ(LoadAndSave(file), file);
  const TMenuModel model = Load(file);
  EXPECT_EQ(model.Commands[4].IfMissing, "Disable");
  EXPECT_EQ(model.Commands[4].Command64, ".\\x64\\setup.exe");
  EXPECT_EQ(model.Commands[4].CommandArm64, ".\\arm64\\setup.exe");
  EXPECT_EQ(model.Commands[4].Fallback, ".\\viewer.exe");
  EXPECT_EQ(model.Commands[4].Verb, "runas");
  EXPECT_EQ(model.Commands[4].Directory, ".\\x64");
  EXPECT_EQ(model.Commands[4].Icon, "*");
  EXPECT_EQ(model.Commands[24].Verb, "runas");
  EXPECT_EQ(model.Commands[24].Icon, "*");
  // Entry 5 follows a section that has the keys but has none itself: values must not carry over
  // from one entry to the next.
  EXPECT_EQ(model.Commands[5].Verb, "");
}

// A file holding only [B1], with the whole of that section as the save leaves it.
struct TOptionalCase {
  const char* name;
  std::string file;
  std::string saved; // the section [B1] after the save
};

// Keys the section already has stay first and in their order; the missing ones follow in the
// save's own order. In the second case Hint therefore comes before Left and is not written again.
const TOptionalCase kOptionalCases[] = {
    // Odd spellings, an unknown word and an empty value come back as written.
    {"KeptAsWritten",
     "[B1]\r\nverb = RunAs \r\nIfMissing=sometimes\r\nDirectory=\r\nicon=.\\gone.png\r\n",
     "[B1]\r\nverb = RunAs \r\nIfMissing=sometimes\r\nDirectory=\r\nicon=.\\gone.png\r\nLeft=24\r\n"
     "Top=24\r\n"
     "Width=129\r\nHeight=25\r\nTabOrder=-1\r\nCaption=1\r\nCommand=\r\nParam=\r\nVisible=1\r\n"
     "Show=1\r\nExit=0\r\nMsgFlag=0\r\nMsgText=\r\nHint=\r\n"},
    {"AddedNowhereElse", "[B1]\r\nHint=h\r\n",
     "[B1]\r\nHint=h\r\nLeft=24\r\nTop=24\r\nWidth=129\r\nHeight=25\r\nTabOrder=-1\r\n"
     "Caption=1\r\nCommand=\r\nParam=\r\nVisible=1\r\nShow=1\r\nExit=0\r\nMsgFlag=0\r\n"
     "MsgText=\r\n"},
};

class OptionalKeys : public testing::TestWithParam<TOptionalCase> {};

TEST_P(OptionalKeys, ComeBackAsTheyWereAndAreAddedNowhere) {
  const TOptionalCase& c = GetParam();
  const std::string saved = LoadAndSave(c.file);
  // [B1] was in the file, so it stays in front, and the new [Form] section is appended behind it.
  // The text before "[Form]" is thus exactly the section under test.
  EXPECT_EQ(saved.substr(0, saved.find("[Form]")), c.saved);
  const TIniText text(saved);
  // Sections 2 to 24 are all created by the save, so an optional key found in one of them was
  // added without being set.
  for (int n = 2; n <= 24; ++n)
    for (const char* key : kOptionalKeys)
      EXPECT_FALSE(text.HasKey(Concat({"B", std::to_string(n)}), key)) << n << " " << key;
  // Whether each optional key is present in [B1] must be the same before and after, whatever its
  // value.
  for (const char* key : kOptionalKeys)
    EXPECT_EQ(TIniText(c.file).HasKey("B1", key), text.HasKey("B1", key)) << key;
}

// GoogleTest accepts only letters, digits and underscores in these names, so the names in the
// table have no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, OptionalKeys, testing::ValuesIn(kOptionalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuFile, AnOptionalKeyTheAuthorSetsIsWrittenAfterTheOthers) {
  TMenuModel model = Load("[B2]\r\nCommand=a.pdf\r\nVerb=print\r\n");
  model.Commands[2].Fallback = ".\\viewer.exe"; // set: written
  model.Commands[2].Verb = "";                  // emptied, but in the file: written empty
  model.Commands[3].Directory = "";             // not set, not in the file: not written
  // Starts from the same text as the load. The save needs it to tell an emptied Verb, whose line
  // exists and is written empty, from a Directory that was not there.
  TIniText ini("[B2]\r\nCommand=a.pdf\r\nVerb=print\r\n");
  WriteIniFile(model, ini);
  const std::string saved = ini.Bytes();
  const std::string b2 = saved.substr(0, saved.find("[Form]"));
  // Verb keeps its place from the file although its value is now empty. Fallback is new, so it
  // lands behind Hint, the last of the ordinary keys.
  EXPECT_EQ(b2, "[B2]\r\nCommand=a.pdf\r\nVerb=\r\nLeft=24\r\nTop=56\r\nWidth=129\r\n"
                "Height=25\r\nTabOrder=-1\r\nCaption=2\r\nParam=\r\nVisible=1\r\nShow=1\r\n"
                "Exit=0\r\nMsgFlag=0\r\nMsgText=\r\nHint=\r\nFallback=.\\viewer.exe\r\n");
  EXPECT_FALSE(TIniText(saved).HasKey("B3", "Directory"));
}

// The limit applies at the load, so saving without an edit shortens the line in the file too.
TEST(MenuFile, MsgTextOf2000BytesKeepsItsFirst1023) {
  std::string text;
  for (int i = 0; i < 2000; ++i)
    text += static_cast<char>('A' + i % 26);
  const TMenuModel model = Load("[B3]\r\nMsgText=" + text + "\r\n");
  EXPECT_EQ(model.Commands[3].MsgText, text.substr(0, 1023));
  const std::string saved = LoadAndSave("[B3]\r\nMsgText=" + text + "\r\n");
  // With a line break on both sides, the match proves that the value is exactly 1023 bytes long;
  // the next check rules out a longer copy elsewhere.
  EXPECT_NE(saved.find("\r\nMsgText=" + text.substr(0, 1023) + "\r\n"), std::string::npos);
  EXPECT_EQ(saved.find(text.substr(0, 1024)), std::string::npos);
}

// A FontStyle outside 0 to 3, such as 4, leaves the model's flags alone. A valid one replaces
// both: 2 sets italic and also clears the bold set before.
TEST(MenuFile, StyleNotGivenKeepsTheFontsStyle) {
  TMenuModel model;
  model.Font.SetBold(true);
  ReadIniFile(model, TIniText("[Form]\r\nFontStyle=4\r\n"), kApplicationTitle);
  EXPECT_TRUE(model.Font.Bold());
  EXPECT_FALSE(model.Font.Italic());
  ReadIniFile(model, TIniText("[Form]\r\nFontStyle=2\r\n"), kApplicationTitle);
  EXPECT_FALSE(model.Font.Bold());
  EXPECT_TRUE(model.Font.Italic());
}

TEST(MenuFile, NoEditExactlyOneSwitchesEditingOff) {
  // The number decides, not its spelling: $1 and 0x1 switch editing off as 1 does, while 2, -1 and
  // words leave it on. The empty string stands for a file without the line.
  const std::pair<const char*, bool> cases[] = {
      {"NoEdit=1", false},   {"NoEdit=$1", false}, {"NoEdit=0x1", false},
      {"NoEdit=2", true},    {"NoEdit=-1", true},  {"NoEdit=yes", true},
      {"NoEdit=true", true}, {"NoEdit=0", true},   {"", true},
  };
  for (const auto& [line, enabled] : cases) {
    const std::string file = std::string("[Form]\r\n") + line + "\r\n";
    EXPECT_EQ(Load(file).EditingEnabled, enabled) << line;
    // The save never writes NoEdit: the line stays as it was, or stays away.
    const std::string saved = LoadAndSave(file);
    const auto first = saved.find("NoEdit");
    // Skipped for the empty case, where the search found nothing and substr would throw on npos.
    if (*line) {
      EXPECT_EQ(saved.substr(first, std::string(line).size() + 2), std::string(line) + "\r\n");
    }
    // With the line present, the search resumes just behind it to catch a second copy. With no
    // line it starts at 0, so any NoEdit at all fails the test.
    EXPECT_EQ(saved.find("NoEdit", first == std::string::npos ? 0 : first + 1), std::string::npos)
        << line;
  }
}

// Loading can only clear the flag. A second load into the same model with NoEdit=0 must not switch
// editing on again.
TEST(MenuFile, EditingOnceOffStaysOff) {
  TMenuModel model;
  ReadIniFile(model, TIniText("[Form]\r\nNoEdit=1\r\n"), kApplicationTitle);
  ReadIniFile(model, TIniText("[Form]\r\nNoEdit=0\r\n"), kApplicationTitle);
  EXPECT_FALSE(model.EditingEnabled);
}

TEST(MenuFile, UnknownLinesStayInTheirPlaces) {
  // A complete file with comments, NoEdit, blank lines, LF line ends, unknown
  // keys and an unknown section among the keys the save writes.
  std::string file = ExampleFile();
  // A failed ASSERT_NE returns from this lambda only, not from the test. Anchors are matched at
  // their first occurrence, so each has to be unique up to the intended place; "Caption=6" does
  // not match inside "Caption=16".
  auto insertAfter = [&file](const std::string& anchor, const std::string& lines) {
    const auto at = file.find(anchor);
    ASSERT_NE(at, std::string::npos) << anchor;
    file.insert(at + anchor.size(), lines);
  };
  file.insert(0, "; menu of the demo disc\r\n\r\n");
  insertAfter("Height=297\r\n", "NoEdit=0\n");
  insertAfter("[B3]\r\nLeft=24\r\n", "; third button\r\nColour=blue\r\n");
  insertAfter("[B5]\r\n", "  \r\n");
  insertAfter("Caption=6\r\n", "Sound=ding.wav\n");
  file.insert(file.find("[B7]"), "\r\n\r\n[Extra]\r\nLeft=1\r\n; more\r\n");
  // The text ends without a line break, and the save must not add one.
  file += "[Notes]\r\nauthor=me";

  TMenuModel model = Load(file);
  // [Extra] stands directly before [B7] and has its own Left=1.
  EXPECT_EQ(model.Commands[7].Left, 24) << "the unknown section's Left is not entry 7's";
  model.Commands[6].Caption = "six";
  TIniText ini(file);
  WriteIniFile(model, ini);

  std::string expected = file;
  // 11 is the length of "Caption=6" with its line break. Every known key is already in the file,
  // so this replaced line is the only difference allowed.
  expected.replace(expected.find("Caption=6\r\n"), 11, "Caption=six\r\n");
  EXPECT_EQ(ini.Bytes(), expected);
}

TEST(MenuFile, MissingKeysGoAfterTheLastKeyOfTheirSection) {
  const std::string file = "[Form]\r\nNoEdit=0\r\n; end of form\r\n\r\n[Other]\r\nx=1\r\n";
  const std::string saved = LoadAndSave(file);
  // rfind with position 0 tries only the start of the text, so this is a check for a prefix. The
  // new keys follow NoEdit, the last key of the section, and not the comment or blank line after
  // it.
  EXPECT_EQ(saved.rfind("[Form]\r\nNoEdit=0\r\nTitle=Tavrelix\r\nWidth=449\r\n", 0), 0u);
  // The new sections go behind the last one in the file, here [Other], whose own lines are
  // unchanged.
  EXPECT_NE(saved.find("FontStyle=0\r\n; end of form\r\n\r\n[Other]\r\nx=1\r\n[B1]\r\nLeft=24\r\n"),
            std::string::npos);
}

TEST(MenuFile, LoadTellsTheFilesEncoding) {
  // The suffix s makes a string of the literal's full length; as a plain C string the UTF-16 text
  // would end at its first zero byte.
  const std::pair<std::string, TTextEncoding> cases[] = {
      {"", TTextEncoding::ShiftJis},
      {"[Form]\r\nTitle=\x83\x81\x83\x6a\x83\x85\x81\x5b\r\n", TTextEncoding::ShiftJis},
      {"[Form]\r\nTitle=メニュー\r\n", TTextEncoding::Utf8},
      {"\xEF\xBB\xBF[Form]\r\nTitle=メニュー\r\n", TTextEncoding::Utf8Bom},
      {"\xFF\xFE[\0F\0o\0r\0m\0]\0\r\0\n\0T\0i\0t\0l\0e\0=\0\xE1\x30\xCB\x30\xE5\x30\xFC\x30"s,
       TTextEncoding::Utf16Le},
  };
  for (const auto& [file, encoding] : cases) {
    const TMenuModel model = Load(file);
    EXPECT_EQ(model.FileEncoding, encoding) << testing::PrintToString(file);
    // The empty file has no Title and shows the application's title instead.
    if (!file.empty()) {
      EXPECT_EQ(model.Title, "メニュー") << testing::PrintToString(file);
    }
  }
}

// Each encoding's file saved unedited keeps every byte but the keys it adds,
// in its own encoding, and loads to the same model again.
TEST(MenuFile, SaveKeepsTheFilesEncoding) {
  // The files hold what a conversion could lose: a character beyond U+FFFF in UTF-8, and in UTF-16
  // the unit D800 without its partner, which is no character on its own. Each ends with a line
  // break after a key of [Form], so the added keys come behind all of the original bytes.
  const std::string files[] = {
      "[Form]\r\nTitle=\x83\x81\x83\x6a\x83\x85\x81\x5b\r\n",
      "[Form]\r\nTitle=Café ✓\r\nIcon=\U0001F600.ico\r\n",
      "\xEF\xBB\xBF[Form]\r\nTitle=Café ✓\r\n",
      "\xFF\xFE[\0F\0o\0r\0m\0]\0\r\0\n\0T\0i\0t\0l\0e\0=\0\xE9\0\x00\xD8\r\0\n\0"s,
  };
  for (const std::string& file : files) {
    const TMenuModel model = Load(file);
    const std::string saved = LoadAndSave(file);
    EXPECT_EQ(DetectEncoding(saved), model.FileEncoding) << testing::PrintToString(file);
    EXPECT_TRUE(saved.starts_with(file)) << testing::PrintToString(file);
    EXPECT_EQ(Load(saved), model) << testing::PrintToString(file);
  }
}

// A non-ASCII comment is enough to set the encoding, as in the UTF-8 case, which has no sections
// or keys. The Title line is then compared as bytes in that encoding.
TEST(MenuFile, EditedTextsAreSavedInTheFilesEncoding) {
  const struct {
    const char* Name;
    std::string File;
    std::string Saved; // the Title line as the save writes it
  } cases[] = {
      {"Shift-JIS", ExampleFile(), "Title=\x83\x81\x83\x6a\x83\x85\x81\x5b\r\n"},
      {"UTF-8", "; é\r\n", "Title=メニュー\r\n"},
      {"UTF-16", "\xFF\xFE;\0\r\0\n\0"s,
       "T\0i\0t\0l\0e\0=\0\xE1\x30\xCB\x30\xE5\x30\xFC\x30\r\0\n\0"s},
  };
  for (const auto& c : cases) {
    TMenuModel model = Load(c.File);
    model.Title = "メニュー";
    TIniText ini(c.File);
    WriteIniFile(model, ini);
    EXPECT_NE(ini.Bytes().find(c.Saved), std::string::npos) << c.Name;
    EXPECT_EQ(Load(ini.Bytes()).Title, "メニュー") << c.Name;
  }
}

// What the editor refuses may still reach the model another way; the save
// then names the value and the character, having written the keys before it.
TEST(MenuFile, SaveRefusesWhatTheEncodingCannotHold) {
  // The check mark has no Shift-JIS code. Entries 1 and 3 are edited as well, to show which writes
  // happened before the error and which did not.
  TMenuModel model = Load(ExampleFile());
  model.Commands[1].Caption = "one";
  model.Commands[2].Hint = "OK ✓";
  model.Commands[3].Caption = "three";
  TIniText ini(ExampleFile());
  try {
    WriteIniFile(model, ini);
    // Reached only if the save returns normally, which would otherwise let the test pass without
    // checking the error.
    FAIL() << "no error";
  } catch (const TMenuTextError& error) {
    EXPECT_EQ(std::string(error.what()), "[B2] Hint");
    EXPECT_EQ(error.Char(), U'✓');
    EXPECT_EQ(error.Encoding(), TTextEncoding::ShiftJis);
  }
  EXPECT_NE(ini.Bytes().find("Caption=one\r\n"), std::string::npos);
  EXPECT_EQ(ini.Bytes().find("Caption=three\r\n"), std::string::npos);
  // No part of the refused hint is written, not even the letters that the encoding could hold.
  EXPECT_EQ(ini.Bytes().find("OK"), std::string::npos);
}

// A Shift-JIS file whose other characters all happen to be valid UTF-8 ("ﾃｽ"
// is C3 BD) would read as UTF-8 once its last other character is gone: that
// write is refused, rather than the title read back as "ý".
TEST(MenuFile, SaveRefusesToLeaveShiftJisReadingAsUtf8) {
  // The byte 83 in the image name cannot begin a UTF-8 character, and it alone makes this text
  // read as Shift-JIS.
  const std::string file = "[Form]\r\nTitle=\xC3\xBD\r\nImage=\x83\x41.bmp\r\n";
  TMenuModel model = Load(file);
  ASSERT_EQ(model.Title, "ﾃｽ");
  // Plain ASCII takes that byte away. The refusal falls on Image itself, before the save reaches
  // the font name, whose Shift-JIS bytes come later in the order of keys.
  model.ImageFile = "a.bmp";
  TIniText ini(file);
  try {
    WriteIniFile(model, ini);
    FAIL() << "no error";
  } catch (const TMenuTextError& error) {
    EXPECT_EQ(std::string(error.what()), "[Form] Image");
    EXPECT_EQ(error.Char(), std::nullopt) << "no character, the whole file";
    EXPECT_EQ(error.Encoding(), TTextEncoding::ShiftJis);
  }
  // The text still has its old Image line, so it reads as Shift-JIS and gives the same title.
  EXPECT_EQ(Load(ini.Bytes()).Title, "ﾃｽ");
}

// The load cuts a long font name to 31 units; one holding bytes that are no
// character of the file's encoding then holds U+FFFD, which the file cannot
// take back. The save leaves the file's name, which loads as the same one.
TEST(MenuFile, CutFontNameWithUndefinedBytesIsKept) {
  // The bytes 85 40 are no Shift-JIS character. With the 40 letters the name is 42 bytes long, so
  // it is also cut.
  const std::string line = "FontName=\x85\x40" + std::string(40, 'f') + "\r\n";
  const std::string file = "[Form]\r\n" + line;
  const TMenuModel model = Load(file);
  // The undefined pair becomes one U+FFFD but still counts as two units, which leaves room for 29
  // letters: 2 + 29 = 31.
  ASSERT_EQ(model.Font.Name(), "\uFFFD" + std::string(29, 'f'));
  const std::string saved = LoadAndSave(file);
  // The line is found in full, with all 40 letters, so the cut name in the model did not replace
  // it.
  EXPECT_NE(saved.find("\r\n" + line), std::string::npos);
  EXPECT_EQ(Load(saved), model);

  // A name the user chose is written as ever.
  TMenuModel edited = model;
  edited.Font.SetName("Arial", edited.FileEncoding);
  TIniText ini(file);
  WriteIniFile(edited, ini);
  EXPECT_EQ(Load(ini.Bytes()).Font.Name(), "Arial");
}

// A store in memory whose reads or replaces can be made to fail, and which
// counts both.
class TMemoryStore : public TFileStore {
public:
  std::map<std::filesystem::path, std::string> Files;
  bool FailReads = false, FailReplaces = false;
  // Both count attempts, including those that are made to fail.
  int Reads = 0, Replaces = 0;

  // Tells a file that is absent from one that cannot be read, because a save may create the first
  // but must not overwrite the second.
  TFileContent Read(const TPath& file) override {
    ++Reads;
    if (FailReads) return {TReadStatus::Failed, {}};
    const auto it = Files.find(file.native());
    if (it == Files.end()) return {TReadStatus::Missing, {}};
    return {TReadStatus::Ok, it->second};
  }
  // A refused replace leaves the stored bytes untouched; an accepted one swaps the whole content
  // at once.
  bool Replace(const TPath& file, std::string_view bytes) override {
    ++Replaces;
    if (FailReplaces) return false;
    Files[file.native()] = std::string(bytes);
    return true;
  }
};

TEST(MenuFile, LoadReadsOnceAndSaveReplacesOnce) {
  // Shared with the TIniFile, so the test can change the file and look at the counters between the
  // calls.
  auto store = std::make_shared<TMemoryStore>();
  store->Files["menu.dat"] = "";
  const TIniFile ini(std::filesystem::path("menu.dat"), store);
  TMenuModel model;
  // One read has to serve all the keys, however many the load asks for.
  ReadIniFile(model, ini, kApplicationTitle);
  EXPECT_EQ(store->Reads, 1);
  // Another program changes the file between load and save; the save starts
  // from the file as it is then.
  store->Files["menu.dat"] = "; added later\r\n";
  WriteIniFile(model, ini);
  EXPECT_EQ(store->Reads, 2);
  EXPECT_EQ(store->Replaces, 1);
  // The line added in between survives, and the sections are appended behind it.
  EXPECT_EQ(store->Files["menu.dat"], "; added later\r\n" + ExampleFile());
}

// Runs once with a failing replace and once with a failing read. Both must end in the same error
// and leave the old content.
TEST(MenuFile, FailedSaveReportsThePathAndLeavesTheFile) {
  for (const bool failReads : {false, true}) {
    auto store = std::make_shared<TMemoryStore>();
    const std::string before = "[Form]\r\nTitle=old\r\n";
    store->Files["menu.dat"] = before;
    store->FailReads = failReads;
    store->FailReplaces = !failReads;
    const TIniFile ini(std::filesystem::path("menu.dat"), store);
    TMenuModel model;
    model.Title = "new";
    try {
      WriteIniFile(model, ini);
      FAIL() << "no error";
    } catch (const TMenuWriteError& error) {
      EXPECT_EQ(std::string(error.what()), "menu.dat" + kCannotWrite);
    }
    EXPECT_EQ(store->Files["menu.dat"], before);
    // When the read fails no replace may be tried: a save that took the file for empty would drop
    // the lines it could not read.
    EXPECT_EQ(store->Replaces, failReads ? 0 : 1);
  }
}

TEST(MenuFile, SaveToAFileThatCannotBeWrittenFails) {
  const TTempDir dir;
  // A folder named in Japanese ("メニュー") that holds a folder in the menu
  // file's place: nothing can be written there.
  const std::filesystem::path folder = dir.Path() / std::filesystem::path(u8"メニュー");
  const std::filesystem::path file = folder / "menu.dat";
  // Creates menu.dat itself as a folder, so that putting a file in its place fails on a real file
  // system.
  std::filesystem::create_directories(file);
  try {
    WriteIniFile(Load(""), TIniFile(file));
    FAIL() << "no error";
  } catch (const TMenuWriteError& error) {
    EXPECT_EQ(std::string(error.what()), PathToText(file) + kCannotWrite);
#ifdef _WIN32
    // The wide path comes as its characters on every Windows locale.
    EXPECT_NE(std::string(error.what()).find("\\メニュー\\menu.dat"), std::string::npos);
#endif
  }
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_TRUE(std::filesystem::is_empty(file));
  // The one entry is the menu.dat folder, so the failed save left no other file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(MenuFile, SaveThroughTheFileSystem) {
  const TTempDir dir;
  const std::filesystem::path file = dir.Path() / "VORNEL.dat";
  WriteBytes(file, "");
  const TIniFile ini(file);
  TMenuModel model;
  ReadIniFile(model, ini, kApplicationTitle);
  WriteIniFile(model, ini);
  EXPECT_EQ(ReadBytes(file), ExampleFile());
  // The save wrote a Title, so the fallback "other" given to this second load must not appear.
  ReadIniFile(model, ini, "other");
  EXPECT_EQ(model.Title, "Tavrelix");
}

// An absent file loads like an empty one, without an error, and the load must not create it.
TEST(MenuFile, MissingFileGivesEveryDefault) {
  const TTempDir dir;
  TMenuModel model;
  ReadIniFile(model, TIniFile(dir.Path() / "none.dat"), kApplicationTitle);
  EXPECT_EQ(model, Load(""));
  EXPECT_EQ(model.Title, "Tavrelix");
  EXPECT_EQ(model.Commands[24].Caption, "24");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "none.dat"));
}

} // namespace
