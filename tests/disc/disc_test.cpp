// The finished demo disc, burnt to an image, read back and mounted as a
// CD-ROM drive: the menu runs from it as a plain menu and leaves the drive as
// it found it. R: is the finished disc (NoEdit=1), S: the same without NoEdit.
#include "association.h"
#include "e2e_programs.h"
#include "session.h"

#include <wincodec.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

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
// A picture file's pixels as blue, green, red and straight alpha bytes, row
// by row, decoded by the system's imaging component on the test's own.
struct TPicturePixels {
  UINT width = 0, height = 0;
  std::vector<BYTE> bytes;

  // The colour the pixel shows over `background`, blended by its alpha.
  COLORREF Over(int x, int y, COLORREF background) const {
    const BYTE* pixel = &bytes[(static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4];
    const auto blend = [alpha = pixel[3]](BYTE colour, BYTE under) {
      return static_cast<BYTE>((colour * alpha + under * (255 - alpha) + 127) / 255);
    };
    return RGB(blend(pixel[2], GetRValue(background)), blend(pixel[1], GetGValue(background)),
               blend(pixel[0], GetBValue(background)));
  }
};

// The same colour but for the rounding of a blend.
bool Near(COLORREF seen, COLORREF wanted) {
  const auto close = [](int a, int b) { return a - b <= 2 && b - a <= 2; };
  return close(GetRValue(seen), GetRValue(wanted)) && close(GetGValue(seen), GetGValue(wanted)) &&
         close(GetBValue(seen), GetBValue(wanted));
}

TPicturePixels DecodePicture(const fs::path& file) {
  TPicturePixels picture;
  Check(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)), "CoInitializeEx");
  IWICImagingFactory* factory = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  const bool decoded =
      SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))) &&
      SUCCEEDED(factory->CreateDecoderFromFilename(file.c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) &&
      SUCCEEDED(frame->GetSize(&picture.width, &picture.height)) &&
      SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                      nullptr, 0.0, WICBitmapPaletteTypeCustom)) &&
      (picture.bytes.resize(static_cast<size_t>(picture.width) * picture.height * 4),
       SUCCEEDED(converter->CopyPixels(nullptr, picture.width * 4,
                                       static_cast<UINT>(picture.bytes.size()),
                                       picture.bytes.data())));
  for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, factory})
    if (object) object->Release();
  CoUninitialize();
  Check(decoded, "the test cannot decode " + Utf8(file.wstring()));
  return picture;
}

std::wstring Profile(const wchar_t* key, const fs::path& file) {
  wchar_t value[256] = {};
  GetPrivateProfileStringW(L"autorun", key, L"", value, 256, file.c_str());
  return value;
}

// A 32-bit top-down picture in memory that GDI draws on and the test reads.
class TPixels {
public:
  TPixels(int width, int height) : width_(width), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<const uint32_t*>(bits);
    if (bitmap_) old_ = SelectObject(dc_, bitmap_);
    Check(dc_ && bitmap_, "cannot make a picture in memory");
    PatBlt(dc_, 0, 0, width, height, BLACKNESS);
  }
  TPixels(const TPixels&) = delete;
  TPixels& operator=(const TPixels&) = delete;
  ~TPixels() {
    if (old_) SelectObject(dc_, old_);
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
  }
  HDC Dc() const { return dc_; }
  COLORREF At(int x, int y) const {
    GdiFlush();
    const uint32_t v = bits_[static_cast<size_t>(y) * width_ + x];
    return RGB(v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF);
  }

private:
  int width_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  const uint32_t* bits_ = nullptr;
};

// An icon as the system draws it in a caption, at the small icon size: each
// pixel's colour, or none where the icon is clear.
struct TSmallIcon {
  int size = 0;
  std::vector<std::optional<COLORREF>> pixels;
  bool operator==(const TSmallIcon&) const = default;
};

TSmallIcon SmallIcon(HICON icon) {
  TSmallIcon out{GetSystemMetrics(SM_CXSMICON), {}};
  Check(GetSystemMetrics(SM_CYSMICON) == out.size, "the small icon is not square");
  // Drawn on black and on white: a pixel that comes out the same on both is
  // the icon's own.
  TPixels black(out.size, out.size), white(out.size, out.size);
  PatBlt(white.Dc(), 0, 0, out.size, out.size, WHITENESS);
  for (HDC dc : {black.Dc(), white.Dc()})
    Check(DrawIconEx(dc, 0, 0, icon, out.size, out.size, 0, nullptr, DI_NORMAL) != 0,
          "the test cannot draw the icon");
  for (int y = 0; y < out.size; ++y)
    for (int x = 0; x < out.size; ++x) {
      const COLORREF colour = black.At(x, y);
      out.pixels.push_back(colour == white.At(x, y) ? std::optional(colour) : std::nullopt);
    }
  return out;
}

// The icon of a menu file at the caption's size, as the launcher gives it
// to the caption: the file's image of that size, or its nearest scaled.
TSmallIcon IconFile(const fs::path& file) {
  const int size = GetSystemMetrics(SM_CXSMICON);
  const auto icon = static_cast<HICON>(
      LoadImageW(nullptr, file.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE));
  Check(icon != nullptr, "cannot load the icon " + Utf8(file.wstring()));
  const TSmallIcon out = SmallIcon(icon);
  DestroyIcon(icon);
  return out;
}

// The icon built into the launcher, which it shows when the menu names none:
// its own image of the caption's size.
TSmallIcon ProgramIcon(const fs::path& exe) {
  const HMODULE module = LoadLibraryExW(exe.c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  Check(module != nullptr, "cannot read the resources of " + Utf8(exe.wstring()));
  const int size = GetSystemMetrics(SM_CXSMICON);
  auto icon = static_cast<HICON>(LoadImageW(module, L"MAINICON", IMAGE_ICON, size, size, 0));
  TSmallIcon out;
  if (icon) {
    out = SmallIcon(icon);
    DestroyIcon(icon);
  }
  FreeLibrary(module);
  Check(!out.pixels.empty(), "no MAINICON in " + Utf8(exe.wstring()));
  return out;
}

// Whether the caption of `window` shows `icon`. Under Wine another process's
// icon handle reads as none (WM_GETICON, GCLP_HICON and GetIconInfo all fail),
// so the test reads the screen: the caption strip above the client area, near
// its left end, is searched for a place where every pixel of the icon that is
// not clear appears as the system drew it.
bool CaptionShows(HWND window, const TSmallIcon& icon) {
  RECT outer{};
  GetWindowRect(window, &outer);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  const int width = 3 * icon.size, height = static_cast<int>(client.y - outer.top);
  if (height < icon.size) return false;
  TPixels strip(width, height);
  HDC screen = GetDC(nullptr);
  BitBlt(strip.Dc(), 0, 0, width, height, screen, outer.left, outer.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  for (int top = 0; top + icon.size <= height; ++top)
    for (int left = 0; left + icon.size <= width; ++left) {
      bool same = true;
      for (int y = 0; same && y < icon.size; ++y)
        for (int x = 0; same && x < icon.size; ++x) {
          const auto& pixel = icon.pixels[static_cast<size_t>(y) * icon.size + x];
          same = !pixel || *pixel == strip.At(left + x, top + y);
        }
      if (same) return true;
    }
  return false;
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
    // The menu file and the English users' one beside it.
    for (const wchar_t* menu : {L"Vornel.dat", L"Vornel.en.dat"})
      EXPECT_TRUE(IsReadOnly(fs::path(root) / menu)) << Utf8(menu);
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
  const TPicturePixels banner = DecodePicture(root / L"pictures" / L"banner.png");
  {
    const TAssociation association(L".txt", Recorder());
    TSession session(root, L"");
    EXPECT_EQ(WindowText(session.Window()), L"Vornel デモ ディスク");
    // Icon=.\pictures\demo.ico, found on the drive; not the program's own.
    const TSmallIcon icon = IconFile(root / L"pictures" / L"demo.ico");
    const TSmallIcon builtIn = ProgramIcon(root / L"Vornel.exe");
    ASSERT_NE(icon, builtIn);
    EXPECT_TRUE(WaitUntil([&] { return CaptionShows(session.Window(), icon); }, kPatience))
        << "the caption does not show the menu's icon";
    EXPECT_FALSE(CaptionShows(session.Window(), builtIn));
    // Inside the banner, on its fading edge, and at its clear rim, which
    // shows the menu's colour $00E6F4FA.
    const COLORREF window = RGB(0xFA, 0xF4, 0xE6);
    for (const auto& [x, y] : {std::pair{40, 40}, std::pair{76, 70}, std::pair{100, 250},
                               std::pair{6, 150}, std::pair{0, 150}}) {
      const COLORREF expected = banner.Over(x, y, window);
      EXPECT_TRUE(
          WaitUntil([&] { return Near(ScreenPixel(session.Window(), x, y), expected); }, kPatience))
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

// The same disc without its icon file: the broken reference is dropped and
// the caption shows the program's own icon, which the check above tells apart.
TEST_F(Disc, WithoutItsIconFileTheMenuShowsTheProgramIcon) {
  const fs::path root = L"R:\\", copy = folder_ / L"disc";
  fs::copy(root, copy, fs::copy_options::recursive);
  const fs::path iconFile = copy / L"pictures" / L"demo.ico";
  const TSmallIcon icon = IconFile(iconFile);
  SetReadOnly(iconFile, false);
  fs::remove(iconFile);
  {
    TSession session(copy, L"");
    const TSmallIcon builtIn = ProgramIcon(copy / L"Vornel.exe");
    EXPECT_TRUE(WaitUntil([&] { return CaptionShows(session.Window(), builtIn); }, kPatience))
        << "the caption does not show the program's icon";
    EXPECT_FALSE(CaptionShows(session.Window(), icon));
    session.Click(24);
    session.WaitClosed();
  }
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
