// The finished demo disc, burnt to an image, read back and mounted as a
// CD-ROM drive: the menu runs from it as a plain menu and leaves the drive as
// it found it. R: is the finished disc (NoEdit=1), S: the same without NoEdit.
#include "association.h"
#include "e2e_programs.h"
#include "session.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// Every file and folder on a drive with its size and time of last change.
using TSnapshot = std::map<std::wstring, std::tuple<bool, uintmax_t, fs::file_time_type>>;

TSnapshot Snapshot(const fs::path& root) {
  TSnapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const bool folder = entry.is_directory();
    snapshot[entry.path().wstring()] = {folder, folder ? 0 : entry.file_size(),
                                        entry.last_write_time()};
  }
  return snapshot;
}

// Pixel (x, y) of a bottom-up 24-bit Windows bitmap.
COLORREF BitmapPixel(const std::string& bmp, int x, int y) {
  const auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bmp[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(bmp[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(bmp[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(bmp[at + 3])) << 24;
  };
  const uint32_t offset = u32(10), width = u32(18), height = u32(22);
  const size_t row = (width * 3 + 3) / 4 * 4;
  const size_t at = offset + (height - 1 - static_cast<uint32_t>(y)) * row + x * 3;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(bmp[i]); };
  return RGB(byte(at + 2), byte(at + 1), byte(at));
}

std::wstring Profile(const wchar_t* key, const fs::path& file) {
  wchar_t value[256] = {};
  GetPrivateProfileStringW(L"autorun", key, L"", value, 256, file.c_str());
  return value;
}

class Disc : public testing::Test {
protected:
  void SetUp() override {
    folder_ = FreshRunFolder(L"recorder");
    fs::copy_file(FromBuildPath(kRecorderExe), folder_ / L"recorder.exe");
  }
  // The recorder stands outside the disc, so that its log lands there.
  fs::path Recorder() const { return folder_ / L"recorder.exe"; }

  fs::path folder_;
};

TEST_F(Disc, IsAReadOnlyCdromWithItsAutorun) {
  for (const wchar_t* root : {L"R:\\", L"S:\\"}) {
    SCOPED_TRACE(Utf8(root));
    EXPECT_EQ(GetDriveTypeW(root), static_cast<UINT>(DRIVE_CDROM));
    EXPECT_TRUE(IsReadOnly(fs::path(root) / L"Vornel.dat"));
    // Windows reads autorun.inf through the profile functions, which take a
    // file that begins with the UTF-16 LE byte-order mark as UTF-16.
    const fs::path autorun = fs::path(root) / L"autorun.inf";
    EXPECT_EQ(ReadBytes(autorun).substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(Profile(L"open", autorun), L"Vornel.exe");
    EXPECT_EQ(Profile(L"label", autorun), L"Vornel デモ ディスク");
    const std::wstring icon = Profile(L"icon", autorun);
    EXPECT_EQ(icon, L"pictures\\demo.ico");
    EXPECT_TRUE(fs::is_regular_file(fs::path(root) / icon));
  }
}

// The demo's first button opens .\docs\intro.txt; the shell hands the
// document, found on the disc, to the program for .txt files.
TEST_F(Disc, FinishedDiscRunsAsAPlainMenuAndWritesNothing) {
  const fs::path root = L"R:\\";
  const TSnapshot before = Snapshot(root);
  const std::string bmp = ReadBytes(root / L"pictures" / L"banner.bmp");
  {
    const TAssociation association(L".txt", Recorder());
    TSession session(root, L"");
    EXPECT_EQ(WindowText(session.Window()), L"Vornel デモ ディスク");
    for (const auto& [x, y] : {std::pair{40, 40}, std::pair{76, 70}, std::pair{100, 250}}) {
      const COLORREF expected = BitmapPixel(bmp, x, y);
      EXPECT_TRUE(
          WaitUntil([&] { return ScreenPixel(session.Window(), x, y) == expected; }, kPatience))
          << "picture pixel " << x << "," << y << ": " << std::hex
          << ScreenPixel(session.Window(), x, y) << " instead of " << expected;
    }
    session.Click(1);
    const auto records = WaitRecords(folder_);
    ASSERT_EQ(records.size(), 1u);
    std::wstring document = records[0].Arguments();
    if (document.size() >= 2 && document.front() == L'"')
      document = document.substr(1, document.size() - 2);
    EXPECT_TRUE(SamePath(document, L"R:\\docs\\intro.txt")) << Utf8(document);

    session.RightClick(session.Window());
    session.Settle();
    EXPECT_FALSE(session.Popup().has_value()) << "NoEdit=1 and yet a pop-up opened";
    session.Click(24);
    session.WaitClosed(); // a message box would keep it open
  }
  EXPECT_EQ(Snapshot(root), before) << "the menu changed the disc";
}

TEST_F(Disc, WithoutNoEditThePopupOpensAndClosingStillWritesNothing) {
  const fs::path root = L"S:\\";
  const TSnapshot before = Snapshot(root);
  {
    TSession session(root, L"");
    session.RightClick(session.Window());
    const HWND popup = session.WaitPopup();
    PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(WaitUntil([&] { return !session.Popup(); }, kPatience));
    session.Click(24);
    session.WaitClosed();
  }
  EXPECT_EQ(Snapshot(root), before) << "the menu changed the disc";
}

} // namespace
