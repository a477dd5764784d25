// Reads and writes of our INI engine compared with the platform's own profile
// functions on the same files: Shift-JIS files through the ANSI functions
// (code page 932 under the Japanese locale the tests run with), UTF-16 LE
// files through the wide ones. Our engine deals in UTF-8; the platform's
// answers are converted to UTF-8 before they are compared.
#include "core/initext.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

class TTempFile {
public:
  explicit TTempFile(const wchar_t* name = L"") {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    path_ = std::filesystem::path(folder) /
            (L"inidiff-" + std::to_wstring(GetCurrentProcessId()) + name + L".ini");
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  ~TTempFile() { DeleteFileW(path_.c_str()); }
  void Write(const std::string& bytes) const {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string Ansi() const {
    char buffer[MAX_PATH];
    WideCharToMultiByte(CP_ACP, 0, path_.c_str(), -1, buffer, MAX_PATH, nullptr, nullptr);
    return buffer;
  }
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

const char kDefault[] = "<default>";

// The Shift-JIS bytes of a UTF-8 text for the ANSI functions.
std::string Ansi(std::string_view text) {
  const TCp932Result bytes = Utf8ToCp932(text);
  if (bytes.Refused) ADD_FAILURE() << "no Shift-JIS for " << text;
  return bytes.Bytes;
}

// The two sets of profile functions, and the file encoding each is compared on.
enum class TApi { Ansi, Wide };

const char* ApiName(TApi api) {
  return api == TApi::Ansi ? "Shift-JIS, ANSI functions" : "UTF-16 LE, wide functions";
}

// A file's bytes in the API's encoding, from its text in UTF-8.
std::string FileBytes(TApi api, std::string_view text) {
  return api == TApi::Ansi ? Ansi(text) : "\xFF\xFE"s + Utf8ToUtf16Le(text);
}

// What the platform reads, as UTF-8. Its buffer holds 1024 bytes or units, as
// a program's does; the platform cuts a longer value to 1023 of them.
std::string PlatformRead(TApi api, const TTempFile& file, std::string_view section,
                         std::string_view key) {
  if (api == TApi::Ansi) {
    char buffer[1024];
    GetPrivateProfileStringA(Ansi(section).c_str(), Ansi(key).c_str(), kDefault, buffer,
                             sizeof buffer, file.Ansi().c_str());
    return Cp932ToUtf8(buffer);
  }
  wchar_t buffer[1024];
  const DWORD length = GetPrivateProfileStringW(
      Utf8ToUtf16(section).c_str(), Utf8ToUtf16(key).c_str(), Utf8ToUtf16(kDefault).c_str(), buffer,
      static_cast<DWORD>(std::size(buffer)), file.Path().c_str());
  return Utf16ToUtf8(std::wstring_view(buffer, length));
}

bool PlatformWrite(TApi api, const TTempFile& file, std::string_view section, std::string_view key,
                   std::string_view value) {
  if (api == TApi::Ansi) {
    return WritePrivateProfileStringA(Ansi(section).c_str(), Ansi(key).c_str(), Ansi(value).c_str(),
                                      file.Ansi().c_str());
  }
  return WritePrivateProfileStringW(Utf8ToUtf16(section).c_str(), Utf8ToUtf16(key).c_str(),
                                    Utf8ToUtf16(value).c_str(), file.Path().c_str());
}

// Writes what the platform holds of the file in its cache.
void PlatformFlush(const TTempFile& file) {
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.Path().c_str());
}

struct TQuery {
  std::string Section, Key; // UTF-8
};

// ---- Reads

// A file and what is asked of it. Its text is UTF-8, written in each encoding
// it is compared in.
struct TReadFile {
  const char* Name;
  std::string Text;
  std::vector<TQuery> Queries;
};

const std::string kLong(1500, 'L');

// Compared in both encodings.
const TReadFile kReadFiles[] = {
    {"case", "[fORM]\r\ntITLE=Menu\r\n", {{"Form", "Title"}, {"FORM", "title"}}},
    {"blanks",
     "  [ Form ]  \r\n \t Title \t=  a b \t\r\nk=   \r\n",
     {{"Form", "Title"}, {"Form", "k"}}},
    {"quotes",
     "[S]\r\na=\"x y\"\r\nb='x'\r\nc=\"x'\r\nd=\"\r\ne=\"\"\r\nf= \" a \" \r\ng=\"\"q\"\"\r\n",
     {{"S", "a"}, {"S", "b"}, {"S", "c"}, {"S", "d"}, {"S", "e"}, {"S", "f"}, {"S", "g"}}},
    {"comments", "[S]\r\n;a=1\r\n  ;b=2\r\nc=x;y\r\n", {{"S", "a"}, {"S", "b"}, {"S", "c"}}},
    {"duplicates", "[S]\r\nk=1\r\nK=2\r\n[s]\r\nk=3\r\nj=4\r\n", {{"S", "k"}, {"S", "j"}}},
    {"sections",
     "k=0\r\n[S]\r\n[T\r\nk=1\r\n[a]b]\r\nm=2\r\n[U] junk\r\nn=3\r\n",
     {{"S", "k"}, {"a]b", "m"}, {"U", "n"}}},
    {"line ends", "[S]\rk=1\rj=2\n[T]\ni=3\r\n[U]\r\nh=4", {{"S", "j"}, {"T", "i"}, {"U", "h"}}},
    {"CR only", "[Form]\rTitle=cr\rWidth=1\r", {{"Form", "Title"}, {"Form", "Width"}}},
    {"long value", "[S]\r\nk=" + kLong + "\r\n", {{"S", "k"}}},
    // In Shift-JIS the second bytes of these names are "]", "[", "\", "A",
    // "a" and "z": none of them closes a section, escapes or folds.
    {"Japanese names",
     "[‐]\r\nk=1\r\n[ゼ]\r\nk=2\r\n[ソ]\r\nk=3\r\n[ア]\r\nk=4\r\n[ヂ]\r\nk=5\r\n"
     "[S]\r\n表=6\r\nホb=7\r\n",
     {{"‐", "k"}, {"ゼ", "k"}, {"ソ", "k"}, {"ア", "k"}, {"ヂ", "k"}, {"S", "表"}, {"S", "ホB"}}},
    {"Japanese values",
     "[フォーム]\r\nタイトル=表示する\r\nカナ= \"ﾌｫｰﾑのﾃﾞｻﾞｲﾝ\" \r\n記号=～∥－\r\n",
     {{"フォーム", "タイトル"}, {"フォーム", "カナ"}, {"フォーム", "記号"}}},
    {"missing", "[S]\r\nk=1\r\n", {{"T", "k"}, {"S", "j"}}},
    // In Shift-JIS "ゾ" is 83 5D: "[ゾ]" is the section "ゾ", and "[ゾ", whose
    // last byte is "]", opens none.
    {"lead byte before ]", "[ゾ]\r\nk=1\r\n[ゾ\r\nj=2\r\n", {{"ゾ", "k"}, {"ゾ", "j"}}},
    {"odd lines", "[S]\r\nk\r\n=e\r\n\r\nj=2\r\n", {{"S", "k"}, {"S", ""}, {"S", "j"}}},
    {"LF CR", "[S]\n\rk=1\n\r", {{"S", "k"}}},
    {"NUL in a value", "[S]\r\nk=a\0b\r\nj=2\r\n"s, {{"S", "k"}, {"S", "j"}}},
    {"other white space", "[S]\r\n\vk\f=\v1\f\r\n", {{"S", "k"}, {"S", "\vk\f"}}},
    {"value of 1023 and 1024",
     "[S]\r\na=" + kLong.substr(0, 1023) + "\r\nb=" + kLong.substr(0, 1024) + "\r\n",
     {{"S", "a"}, {"S", "b"}}},
};

std::string Repeat(std::string_view text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i)
    repeated += text;
  return repeated;
}

// Compared in UTF-16 only: characters that code page 932 cannot hold, and
// limits counted in UTF-16 units.
const TReadFile kUtf16ReadFiles[] = {
    {"other scripts",
     "[메뉴]\r\n제목=메뉴 😀\r\n[简体]\nk= 简体中文 \n[S]\r\nt=\"Café ✓\"\r\n",
     {{"메뉴", "제목"}, {"简体", "k"}, {"S", "t"}}},
    {"long Japanese value", "[S]\r\nk=" + Repeat("あ", 1500) + "\r\n", {{"S", "k"}}},
    // 1021 units and a pair make 1023; 1023 units leave no room for the pair.
    {"a pair at the limit",
     "[S]\r\na=" + std::string(1021, 'a') + "😀\r\nb=" + std::string(1022, 'b') +
         "😀\r\nc=" + std::string(1023, 'c') + "😀\r\n",
     {{"S", "a"}, {"S", "b"}, {"S", "c"}}},
    // Case is ignored for ASCII letters alone: "Café" and "café" are one
    // name, "CAFÉ" another, and so are "ＡＢ" and "ａｂ".
    {"case beyond ASCII",
     "[Café]\r\nÉté=1\r\n[ＡＢ]\r\nk=2\r\n",
     {{"café", "Été"}, {"CAFÉ", "été"}, {"ａｂ", "k"}}},
    // U+3000 is no blank: it stays part of the name and of the value.
    {"ideographic space",
     "[S]\r\n\u3000k\u3000=\u3000v\u3000\r\n",
     {{"S", "k"}, {"S", "\u3000k\u3000"}}},
};

// Compared in Shift-JIS only: bytes that are the point of the file.
struct TByteFile {
  const char* Name;
  std::string Bytes;
  std::vector<TQuery> Queries;
};

const TByteFile kShiftJisByteFiles[] = {
    // Bytes that are Shift-JIS ("ﾃｽ") and UTF-8 ("ý") at once.
    {"valid UTF-8 without a byte-order mark", "[S]\r\nk=\xC3\xBD\r\n", {{"S", "k"}}},
};

// Where the platform answers differently from ours, and why. Ours follows
// Windows where Wine does not; elsewhere the difference is our engine's rule.
struct TKnownDifference {
  const char* File;
  TQuery Query;
  std::string Ours;
  std::string Platform; // what the platform answers
  const char* Why;
};

const TKnownDifference kKnownDifferences[] = {
    {"other white space",
     {"S", "k"},
     kDefault,
     "1",
     "Wine trims every white-space character; Windows, and ours, trim only blanks "
     "(spaces and tabs), so \\v and \\f stay part of the key name"},
    {"other white space",
     {"S", "\vk\f"},
     "\v1\f",
     "1",
     "Wine trims every white-space character; \\v and \\f stay part of the value"},
    {"a pair at the limit",
     {"S", "b"},
     std::string(1022, 'b'),
     std::string(1022, 'b') + "\xED\xA0\xBD",
     "the platform cuts at 1023 units, between the two halves of a pair; ours never splits a "
     "character"},
    {"valid UTF-8 without a byte-order mark",
     {"S", "k"},
     "ý",
     "ﾃｽ",
     "ours reads a file without a byte-order mark that is valid UTF-8 with a byte above $7F as "
     "UTF-8; the platform reads every such file in the system's code page"},
};

const TKnownDifference* KnownDifference(std::string_view file, const TQuery& query) {
  for (const TKnownDifference& d : kKnownDifferences) {
    if (file == d.File && d.Query.Section == query.Section && d.Query.Key == query.Key) return &d;
  }
  return nullptr;
}

void CompareReads(TApi api, const TTempFile& file, const char* name, const std::string& bytes,
                  const std::vector<TQuery>& queries) {
  file.Write(bytes);
  const TIniText ours(bytes);
  for (const TQuery& q : queries) {
    const std::string mine = ours.ReadString(q.Section, q.Key, kDefault);
    const std::string platform = PlatformRead(api, file, q.Section, q.Key);
    const std::string where = ApiName(api) + ": "s + name + " [" + q.Section + "] " + q.Key;
    if (const TKnownDifference* d = KnownDifference(name, q)) {
      EXPECT_EQ(mine, d->Ours) << where << ": " << d->Why;
      EXPECT_EQ(platform, d->Platform) << where << ": " << d->Why;
    } else {
      EXPECT_EQ(mine, platform) << where;
    }
  }
}

TEST(IniDifferential, ShiftJisReadsMatchThePlatform) {
  // The comparison means something for Japanese names only in code page 932.
  ASSERT_EQ(GetACP(), 932u);
  const TTempFile file;
  for (const TReadFile& f : kReadFiles) {
    const std::string bytes = FileBytes(TApi::Ansi, f.Text);
    ASSERT_EQ(TIniText(bytes).Encoding(), TTextEncoding::ShiftJis) << f.Name;
    CompareReads(TApi::Ansi, file, f.Name, bytes, f.Queries);
  }
  for (const TByteFile& f : kShiftJisByteFiles)
    CompareReads(TApi::Ansi, file, f.Name, f.Bytes, f.Queries);
}

TEST(IniDifferential, Utf16ReadsMatchThePlatform) {
  const TTempFile file;
  using TFiles = std::span<const TReadFile>;
  for (const TFiles files : {TFiles(kReadFiles), TFiles(kUtf16ReadFiles)}) {
    for (const TReadFile& f : files) {
      const std::string bytes = FileBytes(TApi::Wide, f.Text);
      ASSERT_EQ(TIniText(bytes).Encoding(), TTextEncoding::Utf16Le) << f.Name;
      CompareReads(TApi::Wide, file, f.Name, bytes, f.Queries);
    }
  }
}

// ---- Writes

struct TWrite {
  std::string Section, Key, Value; // UTF-8
};

// A file and the writes made to it. Wine rewrites the whole file from its
// parsed form on every write: CRLF line ends, no blank lines, no blanks
// around "=". Files already in that form come back from it byte for byte, and
// then ours must give the same bytes; any file must read back the same
// through both sides.
struct TWriteFile {
  const char* Name;
  std::string Text;
  std::vector<TWrite> Writes;
  bool WineKeepsTheForm = true;
};

const TWriteFile kWriteFiles[] = {
    {"empty", "", {{"Form", "Title", "Menu"}, {"Form", "Width", "449"}, {"B1", "Left", "24"}}},
    {"replace", "[Form]\r\nTitle=old\r\nWidth=1\r\n", {{"form", "TITLE", "new"}}},
    {"add key", "[Form]\r\nTitle=old\r\n[B1]\r\nLeft=1\r\n", {{"Form", "Width", "2"}}},
    {"add section", "[Form]\r\nTitle=old\r\n", {{"B1", "Left", "3"}, {"B1", "Top", "4"}}},
    {"comments kept", "[Form]\r\n;note\r\nTitle=old\r\n", {{"Form", "Title", "x"}}},
    {"empty values", "[Form]\r\nTitle=a\r\n", {{"Form", "Title", ""}, {"Form", "Image", ""}}},
    {"Japanese value", "[Form]\r\n", {{"Form", "Title", "メニュー"}}},
    {"Japanese names and values",
     "[フォーム]\r\nタイトル=旧\r\n",
     {{"フォーム", "タイトル", "表示する"}, {"ボタン", "ソ", "～∥－"}}},
    {"no line end at the end", "[S]\r\na=1", {{"S", "b", "2"}, {"T", "c", "3"}}},
    {"section without keys", "[S]\r\n[T]\r\nx=1\r\n", {{"S", "b", "2"}}},
    {"long value", "[S]\r\na=1\r\n", {{"S", "a", kLong}, {"S", "b", kLong.substr(0, 1023)}}},
    {"LF line ends", "[S]\na=1\nb=2\n", {{"S", "a", "3"}, {"T", "c", "4"}}, false},
    {"blanks around names", "[ S ]\r\n a = 1 \r\n", {{"S", "a", "2"}, {"S", "b", " 3 "}}, false},
    {"duplicates", "[S]\r\nk=1\r\nk=2\r\n[s]\r\nk=3\r\n", {{"S", "K", "4"}}, false},
};

const TWriteFile kUtf16WriteFiles[] = {
    {"other scripts",
     "[메뉴]\r\n제목=옛\r\n",
     {{"메뉴", "제목", "메뉴 😀"}, {"简体", "k", "简体中文"}, {"S", "t", "Café ✓"}}},
    {"beyond the BMP in names", "", {{"😀", "✓", "1"}}},
};

void CompareWrites(TApi api, const TWriteFile& f) {
  const std::string where = ApiName(api) + ": "s + f.Name;
  const std::string before = FileBytes(api, f.Text);
  const TTempFile platformFile(L"-platform"), ourFile(L"-ours");
  platformFile.Write(before);
  for (const TWrite& w : f.Writes)
    ASSERT_TRUE(PlatformWrite(api, platformFile, w.Section, w.Key, w.Value)) << where;
  PlatformFlush(platformFile);
  const std::string platform = platformFile.Read();

  TIniText ours(before);
  for (const TWrite& w : f.Writes)
    ASSERT_TRUE(ours.WriteString(w.Section, w.Key, w.Value)) << where;
  EXPECT_EQ(ours.Encoding(), TIniText(before).Encoding()) << where;
  if (f.WineKeepsTheForm) {
    EXPECT_EQ(ours.Bytes(), platform) << where;
  }
  ourFile.Write(ours.Bytes());

  // Both files read the same through both sides.
  const TIniText platformText(platform);
  for (const TWrite& w : f.Writes) {
    const std::string expected = PlatformRead(api, platformFile, w.Section, w.Key);
    EXPECT_EQ(PlatformRead(api, ourFile, w.Section, w.Key), expected) << where << ": " << w.Key;
    EXPECT_EQ(ours.ReadString(w.Section, w.Key, kDefault), expected) << where << ": " << w.Key;
    EXPECT_EQ(platformText.ReadString(w.Section, w.Key, kDefault), expected)
        << where << ": " << w.Key;
  }
}

TEST(IniDifferential, ShiftJisWritesMatchThePlatform) {
  ASSERT_EQ(GetACP(), 932u);
  for (const TWriteFile& f : kWriteFiles)
    CompareWrites(TApi::Ansi, f);
}

TEST(IniDifferential, Utf16WritesMatchThePlatform) {
  using TFiles = std::span<const TWriteFile>;
  for (const TFiles files : {TFiles(kWriteFiles), TFiles(kUtf16WriteFiles)}) {
    for (const TWriteFile& f : files)
      CompareWrites(TApi::Wide, f);
  }
}

// Wine keeps a comment as a nameless entry of its section and appends a new key
// after the section's last line of any kind. Windows, and ours, add it after the
// section's last key line, so a comment that follows the keys stays below them.
TEST(IniDifferential, NewKeyGoesBeforeATrailingCommentUnlikeWine) {
  for (const TApi api : {TApi::Ansi, TApi::Wide}) {
    const TTempFile file;
    const std::string before = FileBytes(api, "[S]\r\na=1\r\n;c\r\n[T]\r\n");
    file.Write(before);
    ASSERT_TRUE(PlatformWrite(api, file, "S", "b", "2"));
    PlatformFlush(file);
    EXPECT_EQ(file.Read(), FileBytes(api, "[S]\r\na=1\r\n;c\r\nb=2\r\n[T]\r\n"))
        << ApiName(api) << ": Wine no longer differs";

    TIniText ours(before);
    ours.WriteString("S", "b", "2");
    EXPECT_EQ(ours.Bytes(), FileBytes(api, "[S]\r\na=1\r\nb=2\r\n;c\r\n[T]\r\n")) << ApiName(api);
  }
}

// A value that a Shift-JIS file cannot hold. The platform's wide function
// writes it in the system's code page with a stand-in for each character it
// has no place for; ours never writes a stand-in: a file with other
// characters refuses the value and stays as it was, a file of ASCII alone
// becomes UTF-8, which is how it then reads.
TEST(IniDifferential, AValueShiftJisCannotHoldIsNeverWrittenAsAStandIn) {
  ASSERT_EQ(GetACP(), 932u);
  struct TCase {
    const char* Name;
    std::string Before; // Shift-JIS bytes
    const char* Value;
    std::string OursAfter; // empty: refused, the text unchanged
  };
  const TCase cases[] = {
      {"Korean in a Japanese file", Ansi("[S]\r\nk=表\r\n"), "메뉴", ""},
      {"e acute in a Japanese file", Ansi("[S]\r\nk=表\r\n"), "Café", ""},
      {"Korean in an ASCII file", "[S]\r\nk=1\r\n", "메뉴", "[S]\r\nk=메뉴\r\n"},
  };
  for (const TCase& c : cases) {
    const TTempFile file;
    file.Write(c.Before);
    ASSERT_TRUE(PlatformWrite(TApi::Wide, file, "S", "k", c.Value)) << c.Name;
    PlatformFlush(file);
    EXPECT_NE(PlatformRead(TApi::Wide, file, "S", "k"), c.Value)
        << c.Name << ": the platform now keeps the value";

    TIniText ours(c.Before);
    if (c.OursAfter.empty()) {
      EXPECT_FALSE(ours.WriteString("S", "k", c.Value)) << c.Name;
      EXPECT_EQ(ours.Bytes(), c.Before) << c.Name;
      EXPECT_EQ(ours.Encoding(), TTextEncoding::ShiftJis) << c.Name;
    } else {
      EXPECT_TRUE(ours.WriteString("S", "k", c.Value)) << c.Name;
      EXPECT_EQ(ours.Bytes(), c.OursAfter) << c.Name;
      EXPECT_EQ(ours.Encoding(), TTextEncoding::Utf8) << c.Name;
      EXPECT_EQ(TIniText(ours.Bytes()).ReadString("S", "k", kDefault), c.Value) << c.Name;
    }
  }
}

// "ﾃｽ" is C3 BD in Shift-JIS, which is also UTF-8 ("ý"). The platform writes
// those bytes into a file of ASCII alone, and ours would then read the file as
// UTF-8; so ours writes the value as UTF-8 instead, which it reads back whole.
// The platform reads any file without a byte-order mark in its code page, so
// on such a file the two cannot agree.
TEST(IniDifferential, ShiftJisBytesThatAreAlsoUtf8AreNotWrittenAsShiftJis) {
  ASSERT_EQ(GetACP(), 932u);
  const std::string before = "[S]\r\nk=1\r\n";
  const TTempFile file;
  file.Write(before);
  ASSERT_TRUE(PlatformWrite(TApi::Ansi, file, "S", "k", "ﾃｽ"));
  PlatformFlush(file);
  EXPECT_EQ(file.Read(), "[S]\r\nk=\xC3\xBD\r\n");
  EXPECT_EQ(PlatformRead(TApi::Ansi, file, "S", "k"), "ﾃｽ");
  EXPECT_EQ(TIniText(file.Read()).ReadString("S", "k", kDefault), "ý");

  TIniText ours(before);
  ASSERT_TRUE(ours.WriteString("S", "k", "ﾃｽ"));
  EXPECT_EQ(ours.Encoding(), TTextEncoding::Utf8);
  EXPECT_EQ(ours.Bytes(), "[S]\r\nk=ﾃｽ\r\n");
  EXPECT_EQ(TIniText(ours.Bytes()).ReadString("S", "k", kDefault), "ﾃｽ");
}

} // namespace
