#include "toolkit/bitmapbytes.h"

#include "toolkit/errors.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct TScreenDc {
  HDC dc = GetDC(nullptr);
  TScreenDc() = default;
  TScreenDc(const TScreenDc&) = delete;
  TScreenDc& operator=(const TScreenDc&) = delete;
  ~TScreenDc() {
    if (dc) ReleaseDC(nullptr, dc);
  }
};

} // namespace

void LoadBitmapFromBytes(TBitmap& bitmap, std::span<const unsigned char> file) {
  BITMAPFILEHEADER header{};
  BITMAPINFOHEADER info{};
  if (file.size() < sizeof header + sizeof info) throw EToolkitError("bitmap data too short");
  std::memcpy(&header, file.data(), sizeof header);
  std::memcpy(&info, file.data() + sizeof header, sizeof info);
  // Only what CreateDIBitmap needs is checked: the signature, an info header
  // it knows, and pixels that lie inside the data.
  if (header.bfType != 0x4D42 || info.biSize < sizeof info ||
      header.bfOffBits < sizeof header + info.biSize || header.bfOffBits >= file.size() ||
      info.biWidth <= 0 || info.biHeight == 0 || info.biPlanes != 1)
    throw EToolkitError("no bitmap data");
  const auto height =
      static_cast<std::uint64_t>(info.biHeight < 0 ? -info.biHeight : info.biHeight);
  const std::uint64_t rowBytes =
      (static_cast<std::uint64_t>(info.biWidth) * info.biBitCount + 31) / 32 * 4;
  if (info.biCompression == BI_RGB && rowBytes * height > file.size() - header.bfOffBits)
    throw EToolkitError("bitmap data cut short");

  // The info header with its colour table starts right after the file header;
  // the buffer is copied so that its alignment is right for the structure.
  std::vector<unsigned char> infoBytes(file.begin() + sizeof header,
                                       file.begin() + header.bfOffBits);
  const auto* bitmapInfo = reinterpret_cast<const BITMAPINFO*>(infoBytes.data());
  TScreenDc screen;
  HBITMAP made = CreateDIBitmap(screen.dc, &info, CBM_INIT, file.data() + header.bfOffBits,
                                bitmapInfo, DIB_RGB_COLORS);
  if (!made) ThrowLastError("CreateDIBitmap");
  bitmap.SetHandle(TBitmapHandle(made));
}
