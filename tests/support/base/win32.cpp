/*
 * Gives the tests their shared Windows helpers: text conversion, paths, file attributes, window
 * texts and pixels, and picture files built in memory. Expectations go through Check, which throws
 * TFailure, so a caller needs no result codes for them. The picture builders append little-endian
 * fields with Put and take their rows from Pixels. Nothing here keeps state between calls.
 */
#include "win32.h"

namespace fs = std::filesystem;

void Check(bool condition, const std::string& what) {
  if (!condition) throw TFailure(what);
}

std::string Cp932(const std::wstring& text) {
  // The converter takes UTF-8, so the UTF-16 text passes through it first; Bytes is used only once
  // Refused is known to be false.
  TCp932Result bytes = Utf8ToCp932(Utf16ToUtf8(text));
  Check(!bytes.Refused, "a text that Shift-JIS cannot hold: " + Utf16ToUtf8(text));
  return bytes.Bytes;
}

std::string MenuFileBytes(std::string_view text, TTextEncoding encoding) {
  // Only the cases that append to this carry the mark; the Shift-JIS case returns its converted
  // bytes alone.
  std::string bytes(ByteOrderMark(encoding));
  switch (encoding) {
  case TTextEncoding::ShiftJis: {
    const TCp932Result cp932 = Utf8ToCp932(text);
    Check(!cp932.Refused, "a menu text that Shift-JIS cannot hold: " + std::string(text));
    return cp932.Bytes;
  }
  case TTextEncoding::Utf16Le:
    return bytes + Utf8ToUtf16Le(text);
  default:
    // The text comes in as UTF-8, so its bytes follow the mark unchanged.
    return bytes + std::string(text);
  }
}

std::wstring UiLanguageName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH,
                   0);
  return name;
}

std::wstring ModulePath(HMODULE module) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    // A path that fits gives its length without the terminator, which is less than the buffer; a
    // cut one gives the full buffer size, so the buffer doubles (260, 520, ...) and the call is
    // repeated. A failed call gives 0 and so an empty path.
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

fs::path FromBuildPath(const std::wstring& arg) {
  // Only a leading slash marks a Unix path; an empty argument or one such as C:/x keeps its text.
  if (arg.empty() || arg[0] != L'/') return fs::path(arg);
  std::wstring out = L"Z:" + arg;
  for (auto& c : out)
    if (c == L'/') c = L'\\';
  return fs::path(out);
}

std::wstring WindowText(HWND window) {
  // The reported length leaves out the terminator, hence the extra character. The length can also
  // exceed the real text, so the resize below trims to what was copied.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::pair<long, long> ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // A client rectangle starts at 0,0, so its right and bottom are the width and height.
  return {client.right, client.bottom};
}

void SetReadOnly(const fs::path& file, bool readOnly) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  Check(attributes != INVALID_FILE_ATTRIBUTES, "no such file: " + Utf8(file.wstring()));
  // Only the read-only bit changes; hidden, archive and other attributes stay as they were read.
  const DWORD wanted = readOnly ? (attributes | FILE_ATTRIBUTE_READONLY)
                                : (attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
  Check(SetFileAttributesW(file.c_str(), wanted) != 0,
        "cannot change the attributes of " + Utf8(file.wstring()));
}

bool IsReadOnly(const fs::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  // The invalid value has all bits set, so without the first test a missing file would count as
  // read-only.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
  // Compares characters by ordinal value, ignoring case, independent of the locale. Neither path
  // is resolved, so a relative and a full path to one file differ.
  return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

void RemoveTree(const fs::path& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) return;
  // Windows refuses to delete a read-only file, so the attribute is cleared before remove_all
  // runs.
  for (const auto& entry : fs::recursive_directory_iterator(folder, error))
    if (entry.is_regular_file(error) && IsReadOnly(entry.path())) SetReadOnly(entry.path(), false);
  // This call sets the error anew, so the check below judges the removal and not the walk before
  // it.
  fs::remove_all(folder, error);
  Check(!error, "cannot remove " + Utf8(folder.wstring()) + ": " + error.message());
}

std::vector<std::string> ReadLines(const fs::path& file) {
  const std::string text = ReadBytes(file);
  std::vector<std::string> lines;
  int crlf = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    Check(end != std::string::npos, Utf8(file.wstring()) + ": the last line has no line end");
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
      ++crlf;
    }
    lines.push_back(std::move(line));
    start = end + 1;
  }
  // Every line has passed the line-end check by now, so the two counts can be compared: "a\r\nb\n"
  // gives one CR LF for two lines and fails. An empty file passes with no lines.
  Check(crlf == 0 || crlf == static_cast<int>(lines.size()),
        Utf8(file.wstring()) + ": lines end partly in CR LF, partly in LF");
  return lines;
}

COLORREF ScreenPixel(HWND window, int x, int y) {
  POINT at{x, y};
  // The device context of the whole screen takes screen coordinates, so the client point is
  // converted first.
  ClientToScreen(window, &at);
  const HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

COLORREF ClientPixel(HWND window, int x, int y) {
  const HDC dc = GetDC(window);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return pixel;
}

namespace {

// Appends the lowest byte first, whatever the machine's own order: Put(out, 54, 4) adds 36 00 00
// 00 in hex.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// BITMAPINFOHEADER for `height` rows (an icon's counts its mask too).
void PutInfoHeader(std::string& out, int width, int height, int bits, uint32_t imageSize) {
  Put(out, 40, 4);
  Put(out, static_cast<uint32_t>(width), 4);
  // A positive height means bottom-up rows, the order Pixels promises.
  Put(out, static_cast<uint32_t>(height), 4);
  Put(out, 1, 2);
  Put(out, static_cast<uint32_t>(bits), 2);
  Put(out, 0, 4);
  Put(out, imageSize, 4);
  Put(out, 0, 16);
}

// Bottom-up rows, each padded to four bytes; 32-bit pixels are opaque.
std::string Pixels(int width, int height, int bits, COLORREF colour, COLORREF middle) {
  std::string pixels;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      // Integer quarters with the upper bound left out: a width of 8 colours x from 2 to 5.
      // CLR_INVALID turns the middle off.
      const bool inMiddle = middle != CLR_INVALID && x >= width / 4 && x < width * 3 / 4 &&
                            y >= height / 4 && y < height * 3 / 4;
      const COLORREF pixel = inMiddle ? middle : colour;
      // Bitmaps store blue, green, red, the reverse of the order in RGB().
      row += static_cast<char>(GetBValue(pixel));
      row += static_cast<char>(GetGValue(pixel));
      row += static_cast<char>(GetRValue(pixel));
      if (bits == 32) row += static_cast<char>(0xFF);
    }
    // Rounds up to a multiple of four: three 24-bit pixels take 9 bytes and are padded to 12.
    row.resize((row.size() + 3) / 4 * 4, '\0');
    pixels += row;
  }
  return pixels;
}

} // namespace

std::string BitmapBytes(int width, int height, COLORREF colour, COLORREF middle) {
  const std::string pixels = Pixels(width, height, 24, colour, middle);
  std::string out = "BM";
  // 54 is the 14-byte file header plus the 40-byte info header, which is also where the pixels
  // start.
  Put(out, static_cast<uint32_t>(54 + pixels.size()), 4);
  Put(out, 0, 4);
  Put(out, 54, 4);
  PutInfoHeader(out, width, height, 24, static_cast<uint32_t>(pixels.size()));
  return out + pixels;
}

std::string IconBytes(int size, int bits, COLORREF colour) {
  const std::string pixels = Pixels(size, size, bits, colour, CLR_INVALID);
  // The mask: rows of one bit a pixel padded to 32 bits, all opaque.
  const std::string mask(static_cast<size_t>((size + 31) / 32 * 4 * size), '\0');
  std::string image;
  PutInfoHeader(image, size, size * 2, bits, static_cast<uint32_t>(pixels.size() + mask.size()));
  image += pixels + mask;
  std::string out;
  Put(out, 0, 2); // reserved
  Put(out, 1, 2); // an icon
  Put(out, 1, 2); // one picture
  // Put keeps the low byte, so 256 is written as 0, which is how the icon format states that size.
  Put(out, static_cast<uint32_t>(size), 1);
  Put(out, static_cast<uint32_t>(size), 1);
  Put(out, 0, 2); // no palette
  Put(out, 1, 2);
  Put(out, static_cast<uint32_t>(bits), 2);
  Put(out, static_cast<uint32_t>(image.size()), 4);
  // The picture starts after the 6-byte directory header and its single 16-byte entry.
  Put(out, 6 + 16, 4);
  return out + image;
}
