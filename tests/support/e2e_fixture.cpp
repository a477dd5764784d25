/*
 * Prepares the folder that a run of the launcher starts from, and builds the bytes of the files it
 * reads. SetUp empties and refills one folder per test with copies of the launcher and the
 * recorder, and WriteMenu then adds a menu file, so it relies on SetUp having run. Menu text is
 * composed wide and becomes code page 932 just before it is written. The bitmap and icon builders
 * append their fields by hand and share the same header and pixel helpers.
 */
#include "e2e_fixture.h"

#include "e2e_programs.h"

namespace fs = std::filesystem;

std::string Cp932(const std::wstring& text) {
  return Narrow(text, 932);
}

// The last line gets its CR LF too, and an empty list gives an empty text.
std::string MenuText(std::initializer_list<std::wstring> lines) {
  std::string text;
  for (const auto& line : lines)
    text += Cp932(line) + "\r\n";
  return text;
}

std::vector<std::string> DefaultMenuFile(const std::string& title) {
  // "ＭＳ Ｐゴシック" spelled out in CP932 bytes, independent of any conversion.
  const std::string designFont = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";
  // The lines carry no line ends. The title goes in byte for byte beside the CP932 font name, so a
  // caller passes it already converted.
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
    // The buttons fill three columns of eight, downwards first. Button 10 has (10 - 1) / 8 = 1 and
    // (10 - 1) % 8 = 1, which gives Left=160 and Top=56; button 24 lands at Left=296 and Top=248.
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
  // Each line that begins with a bracket switches the state, so `section` is compared whole,
  // brackets included, as in "[B3]". Lines before the first header never count, and a section that
  // occurs twice is searched in both places.
  bool inside = false;
  for (const auto& l : lines) {
    if (!l.empty() && l.front() == '[')
      inside = l == section;
    else if (inside && l == line)
      return true;
  }
  return false;
}

void TE2ETest::SetUp() {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterized tests have slashes in their names, which would otherwise split the folder name
  // into nested folders.
  for (auto& c : name)
    if (c == '/') c = '_';
  folder_ = RunRoot() / name;
  // What an earlier run left must go first: copy_file throws when its target already exists.
  RemoveTree(folder_);
  fs::create_directories(folder_);
  fs::copy_file(FromBuildPath(kVornelExe), folder_ / L"Vornel.exe");
  fs::copy_file(FromBuildPath(kRecorderExe), folder_ / L"recorder.exe");
}

void TE2ETest::WriteMenu(std::initializer_list<std::wstring> lines, const fs::path& name) const {
  WriteBytes(folder_ / name, MenuText(lines));
}

namespace {

// Appends the low byte first, whatever the byte order of the machine: 54 in four bytes becomes 36
// 00 00 00.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// BITMAPINFOHEADER for `height` rows (an icon's counts its mask too).
void PutInfoHeader(std::string& out, int width, int height, int bits, uint32_t imageSize) {
  Put(out, 40, 4);
  Put(out, static_cast<uint32_t>(width), 4);
  Put(out, static_cast<uint32_t>(height), 4);
  Put(out, 1, 2);
  Put(out, static_cast<uint32_t>(bits), 2);
  Put(out, 0, 4);
  Put(out, imageSize, 4);
  Put(out, 0, 16);
}

std::string Pixels24(int width, int height, COLORREF colour) {
  std::string row;
  for (int x = 0; x < width; ++x) {
    // The file format stores blue first, the reverse of the order in RGB().
    row += static_cast<char>(GetBValue(colour));
    row += static_cast<char>(GetGValue(colour));
    row += static_cast<char>(GetRValue(colour));
  }
  // Rows are padded to a multiple of four bytes. Three pixels take 9 bytes and grow to (9 + 3) / 4
  // * 4 = 12; sixteen pixels take 48 and stay as they are.
  row.resize((row.size() + 3) / 4 * 4, '\0');
  std::string pixels;
  for (int y = 0; y < height; ++y)
    pixels += row;
  return pixels;
}

} // namespace

std::string SolidBitmap(int width, int height, COLORREF colour) {
  const std::string pixels = Pixels24(width, height, colour);
  std::string out = "BM";
  // The pixels start after 14 bytes of file header and 40 of info header. A 2 x 2 picture has rows
  // of 6 bytes padded to 8, so 16 bytes of pixels and a file size of 70.
  Put(out, static_cast<uint32_t>(54 + pixels.size()), 4);
  Put(out, 0, 4);
  Put(out, 54, 4);
  PutInfoHeader(out, width, height, 24, static_cast<uint32_t>(pixels.size()));
  return out + pixels;
}

std::string SolidIcon(COLORREF colour) {
  const std::string pixels = Pixels24(16, 16, colour);
  const std::string mask(16 * 4, '\0'); // rows of 16 bits padded to 32: all opaque
  std::string image;
  PutInfoHeader(image, 16, 32, 24, static_cast<uint32_t>(pixels.size() + mask.size()));
  image += pixels + mask;
  std::string out;
  Put(out, 0, 2);                        // reserved
  Put(out, 1, 2);                        // an icon
  Put(out, 1, 2);                        // one picture
  // The explicit length keeps the two zero bytes; without it the string would end at the first of
  // them.
  out += std::string("\x10\x10\0\0", 4); // 16 x 16, no palette
  Put(out, 1, 2);
  Put(out, 24, 2);
  // Header, pixels and mask together: 40 + 768 + 64 = 872 bytes.
  Put(out, static_cast<uint32_t>(image.size()), 4);
  // The picture follows the 6-byte directory header and its single 16-byte entry, so it starts at
  // offset 22.
  Put(out, 6 + 16, 4);
  return out + image;
}
