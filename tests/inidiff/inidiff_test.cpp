// Reads and writes of TIniFile compared with the platform's own profile
// functions on the same files.
#include "core/inifile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

class TTempFile {
public:
  TTempFile() {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    path_ = std::filesystem::path(folder) /
            (L"inidiff-" + std::to_wstring(GetCurrentProcessId()) + L".ini");
  }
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

std::string PlatformRead(const TTempFile& file, const std::string& section,
                         const std::string& key) {
  char buffer[1024];
  GetPrivateProfileStringA(section.c_str(), key.c_str(), kDefault, buffer, sizeof buffer,
                           file.Ansi().c_str());
  return buffer;
}

struct TQuery {
  std::string Section, Key;
};

struct TReadFile {
  const char* Name;
  std::string Bytes;
  std::vector<TQuery> Queries;
};

const std::string kLong(1500, 'L');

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
    {"Shift-JIS names",
     "[\x81\x5d]\r\nk=1\r\n[\x83\x5b]\r\nk=2\r\n[\x83\x5c]\r\nk=3\r\n[\x83\x41]\r\nk=4\r\n"
     "[\x83\x61]\r\nk=5\r\n[S]\r\n\x95\x5c=6\r\n\x83\x7a\x62=7\r\n",
     {{"\x81\x5d", "k"},
      {"\x83\x5b", "k"},
      {"\x83\x5c", "k"},
      {"\x83\x41", "k"},
      {"\x83\x61", "k"},
      {"S", "\x95\x5c"},
      {"S", "\x83\x7a\x42"}}},
    {"missing", "[S]\r\nk=1\r\n", {{"T", "k"}, {"S", "j"}}},
    // "\x83]" is one double-byte character, so "[\x83]" opens no section.
    {"lead byte before ]", "[\x83]]\r\nk=1\r\n[\x83]\r\nj=2\r\n", {{"\x83]", "k"}, {"\x83]", "j"}}},
    {"odd lines", "[S]\r\nk\r\n=e\r\n\r\nj=2\r\n", {{"S", "k"}, {"S", ""}, {"S", "j"}}},
    {"LF CR", "[S]\n\rk=1\n\r", {{"S", "k"}}},
    {"NUL in a value", "[S]\r\nk=a\0b\r\nj=2\r\n"s, {{"S", "k"}, {"S", "j"}}},
    {"other white space", "[S]\r\n\vk\f=\v1\f\r\n", {{"S", "k"}, {"S", "\vk\f"}}},
    {"value of 1023 and 1024",
     "[S]\r\na=" + kLong.substr(0, 1023) + "\r\nb=" + kLong.substr(0, 1024) + "\r\n",
     {{"S", "a"}, {"S", "b"}}},
};

// Where Wine answers differently from Windows. Ours follows Windows, which
// trims only the blanks (spaces and tabs) around names and values.
struct TKnownDifference {
  const char* File;
  TQuery Query;
  const char* Ours;
  const char* Why;
};

const TKnownDifference kWineDifferences[] = {
    {"other white space",
     {"S", "k"},
     kDefault,
     "Wine trims every white-space character; \\v and \\f stay part of the key name"},
    {"other white space",
     {"S", "\vk\f"},
     "\v1\f",
     "Wine trims every white-space character; \\v and \\f stay part of the value"},
};

const TKnownDifference* KnownDifference(const TReadFile& file, const TQuery& query) {
  for (const TKnownDifference& d : kWineDifferences) {
    if (file.Name == std::string(d.File) && d.Query.Section == query.Section &&
        d.Query.Key == query.Key) {
      return &d;
    }
  }
  return nullptr;
}

TEST(IniDifferential, ReadsMatchThePlatform) {
  // The comparison means something for Shift-JIS names only in code page 932.
  ASSERT_EQ(GetACP(), 932u);
  const TTempFile file;
  for (const TReadFile& f : kReadFiles) {
    file.Write(f.Bytes);
    const TIniFile ini(file.Path());
    for (const TQuery& q : f.Queries) {
      const std::string ours = ini.ReadString(q.Section, q.Key, kDefault);
      const std::string platform = PlatformRead(file, q.Section, q.Key);
      if (const TKnownDifference* d = KnownDifference(f, q)) {
        EXPECT_EQ(ours, d->Ours) << f.Name << ": " << d->Why;
        EXPECT_NE(platform, d->Ours) << f.Name << ": Wine no longer differs: " << d->Why;
      } else {
        EXPECT_EQ(ours, platform) << f.Name << " [" << q.Section << "] " << q.Key;
      }
    }
  }
}

struct TWrite {
  std::string Section, Key, Value;
};

// Files that Wine keeps as they are when it writes: CRLF line ends, no blank
// lines, no blanks around "=". Wine rewrites the whole file from its parsed
// form on every write, so other files come back reformatted.
struct TWriteFile {
  const char* Name;
  std::string Bytes;
  std::vector<TWrite> Writes;
};

const TWriteFile kWriteFiles[] = {
    {"empty", "", {{"Form", "Title", "Menu"}, {"Form", "Width", "449"}, {"B1", "Left", "24"}}},
    {"replace", "[Form]\r\nTitle=old\r\nWidth=1\r\n", {{"form", "TITLE", "new"}}},
    {"add key", "[Form]\r\nTitle=old\r\n[B1]\r\nLeft=1\r\n", {{"Form", "Width", "2"}}},
    {"add section", "[Form]\r\nTitle=old\r\n", {{"B1", "Left", "3"}, {"B1", "Top", "4"}}},
    {"comments kept", "[Form]\r\n;note\r\nTitle=old\r\n", {{"Form", "Title", "x"}}},
    {"empty values", "[Form]\r\nTitle=a\r\n", {{"Form", "Title", ""}, {"Form", "Image", ""}}},
    {"Shift-JIS value", "[Form]\r\n", {{"Form", "Title", "\x83\x81\x83\x6a\x83\x85\x81\x5b"}}},
    {"no line end at the end", "[S]\r\na=1", {{"S", "b", "2"}, {"T", "c", "3"}}},
    {"section without keys", "[S]\r\n[T]\r\nx=1\r\n", {{"S", "b", "2"}}},
};

TEST(IniDifferential, WritesMatchThePlatform) {
  const TTempFile file;
  for (const TWriteFile& f : kWriteFiles) {
    file.Write(f.Bytes);
    for (const TWrite& w : f.Writes) {
      ASSERT_TRUE(WritePrivateProfileStringA(w.Section.c_str(), w.Key.c_str(), w.Value.c_str(),
                                             file.Ansi().c_str()));
    }
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.Ansi().c_str()); // flush the cache
    const std::string platform = file.Read();

    TIniText ours(f.Bytes);
    for (const TWrite& w : f.Writes)
      ours.WriteString(w.Section, w.Key, w.Value);
    EXPECT_EQ(ours.Bytes(), platform) << f.Name;
  }
}

// Wine keeps a comment as a nameless entry of its section and appends a new key
// after the section's last line of any kind. Windows, and ours, add it after the
// section's last key line, so a comment that follows the keys stays below them.
TEST(IniDifferential, NewKeyGoesBeforeATrailingCommentUnlikeWine) {
  const TTempFile file;
  const std::string before = "[S]\r\na=1\r\n;c\r\n[T]\r\n";
  file.Write(before);
  ASSERT_TRUE(WritePrivateProfileStringA("S", "b", "2", file.Ansi().c_str()));
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.Ansi().c_str());
  EXPECT_EQ(file.Read(), "[S]\r\na=1\r\n;c\r\nb=2\r\n[T]\r\n") << "Wine no longer differs";

  TIniText ours(before);
  ours.WriteString("S", "b", "2");
  EXPECT_EQ(ours.Bytes(), "[S]\r\na=1\r\nb=2\r\n;c\r\n[T]\r\n");
}

} // namespace
