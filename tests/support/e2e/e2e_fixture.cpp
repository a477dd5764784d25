/*
 * Prepares what an end-to-end run needs and states what it should leave behind. SetUp gives each
 * test a new folder with both programs, WriteMenu puts a menu file there, and DefaultMenuFile and
 * InSection serve to judge the file found afterwards.
 */
#include "e2e_fixture.h"

#include "e2e_programs.h"

namespace fs = std::filesystem;

std::string MenuText(std::initializer_list<std::wstring> lines) {
  std::string text;
  for (const auto& line : lines)
    text += Cp932(line) + "\r\n";
  return text;
}

// The lines carry no line ends, the form in which ReadLines returns a file, so the two can be
// compared directly.
std::vector<std::string> DefaultMenuFile(const std::string& title) {
  // "ＭＳ Ｐゴシック" spelled out in CP932 bytes, independent of any conversion.
  const std::string designFont = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";
  std::vector<std::string> lines = {"[Form]",
                                    "Title=" + title,
                                    "Width=449",
                                    "Height=297",
                                    "Color=$80000018",
                                    "Image=",
                                    "ImageLeft=0",
                                    "ImageTop=0",
                                    "HideBar=0",
                                    "Icon=",
                                    "FontName=" + designFont,
                                    "FontSize=10",
                                    "FontCharset=128",
                                    "FontStyle=0"};
  for (int n = 1; n <= 24; ++n) {
    const std::string number = std::to_string(n);
    // The buttons fill three columns of eight, top to bottom. Button 9 starts the second column at
    // Left 24 + 136 = 160, Top 24; button 24 ends the third at Left 296, Top 248.
    const std::vector<std::string> section = {"[B" + number + "]",
                                              "Left=" + std::to_string(24 + 136 * ((n - 1) / 8)),
                                              "Top=" + std::to_string(24 + 32 * ((n - 1) % 8)),
                                              "Width=129",
                                              "Height=25",
                                              "TabOrder=-1",
                                              "Caption=" + number,
                                              "Command=",
                                              "Param=",
                                              "Visible=1",
                                              "Show=1",
                                              "Exit=0",
                                              "MsgFlag=0",
                                              "MsgText=",
                                              "Hint="};
    lines.insert(lines.end(), section.begin(), section.end());
  }
  return lines;
}

bool InSection(const std::vector<std::string>& lines, const std::string& section,
               const std::string& line) {
  bool inside = false;
  for (const auto& l : lines) {
    // Each line starting with a bracket opens or closes the search, so an equal line in another
    // section does not count. The heading itself is never matched, and a section that appears
    // twice is searched both times.
    if (!l.empty() && l.front() == '[')
      inside = l == section;
    else if (inside && l == line)
      return true;
  }
  return false;
}

void TE2ETest::SetUp() {
  // The folder must exist before the copies are made. The recorder writes its log beside itself,
  // so its copy here keeps each test's records apart.
  folder_ = FreshRunFolder();
  fs::copy_file(FromBuildPath(kVornelExe), folder_ / L"Vornel.exe");
  fs::copy_file(FromBuildPath(kRecorderExe), folder_ / L"recorder.exe");
}

void TE2ETest::WriteMenu(std::initializer_list<std::wstring> lines, const fs::path& name) const {
  // A character that CP932 cannot hold fails the test before anything is written.
  WriteBytes(folder_ / name, MenuText(lines));
}
