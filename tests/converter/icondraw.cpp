// Loads icon files the way a Windows program does and writes what it draws.
//
//   icondraw ICON WIDTH HEIGHT OUT.ppm [ICON WIDTH HEIGHT OUT.ppm ...]
//
// Each icon is loaded with LoadImageW from the file at the size given, drawn
// with DrawIconEx onto a magenta background (so a wrong mask shows) and the
// drawn pixels are written as a binary PPM. Exit status 1 if any icon fails
// to load or draw.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TIconCloser {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct TDcCloser {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct TObjectCloser {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

bool DrawOne(const wchar_t* iconPath, int width, int height, const wchar_t* outPath) {
  const std::unique_ptr<std::remove_pointer_t<HICON>, TIconCloser> icon(static_cast<HICON>(
      LoadImageW(nullptr, iconPath, IMAGE_ICON, width, height, LR_LOADFROMFILE)));
  if (!icon) {
    std::fwprintf(stderr, L"%ls: LoadImageW failed (%lu)\n", iconPath, GetLastError());
    return false;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height; // top-down, as the PPM is
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const std::unique_ptr<std::remove_pointer_t<HDC>, TDcCloser> dc(CreateCompatibleDC(nullptr));
  const std::unique_ptr<std::remove_pointer_t<HBITMAP>, TObjectCloser> target(
      CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dc || !target) return false;
  const HGDIOBJ old = SelectObject(dc.get(), target.get());
  auto* pixels = static_cast<std::uint32_t*>(bits);
  std::fill(pixels, pixels + static_cast<std::size_t>(width) * height, 0x00FF00FFu);
  const bool drawn = DrawIconEx(dc.get(), 0, 0, icon.get(), width, height, 0, nullptr, DI_NORMAL);
  GdiFlush();
  SelectObject(dc.get(), old);
  if (!drawn) {
    std::fwprintf(stderr, L"%ls: DrawIconEx failed\n", iconPath);
    return false;
  }
  std::FILE* out = _wfopen(outPath, L"wb");
  if (!out) return false;
  std::fprintf(out, "P6\n%d %d\n255\n", width, height);
  std::vector<unsigned char> rgb;
  rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
    rgb.push_back(static_cast<unsigned char>(pixels[i] >> 16));
    rgb.push_back(static_cast<unsigned char>(pixels[i] >> 8));
    rgb.push_back(static_cast<unsigned char>(pixels[i]));
  }
  const bool written = std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
  return std::fclose(out) == 0 && written;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 5 || (argc - 1) % 4 != 0) {
    std::fwprintf(stderr, L"usage: icondraw ICON WIDTH HEIGHT OUT.ppm ...\n");
    return 2;
  }
  bool ok = true;
  for (int i = 1; i + 3 < argc; i += 4) {
    ok = DrawOne(argv[i], std::stoi(argv[i + 1]), std::stoi(argv[i + 2]), argv[i + 3]) && ok;
  }
  return ok ? 0 : 1;
}
