#include "toolkit/graphics.h"

#include "toolkit/dpi.h"
#include "toolkit/text.h"

#include <algorithm>

namespace {

// Heights are design pixels, so points convert at the design's 96 pixels per
// inch whatever the screen: a size read from the menu file is written back
// unchanged on any display.
constexpr int kDesignPixelsPerInch = 96;

} // namespace

TFont::TFont() : name_("MS Shell Dlg 2"), height_(-11), charset_(DEFAULT_CHARSET) {}

// The new object has no handle and no OnChange yet, so Changed() is not needed; its DPI starts at
// 96.
TFont::TFont(const TFont& other) {
  CopyAttributes(other);
}

TFont& TFont::operator=(const TFont& other) {
  Assign(other);
  return *this;
}

TFont::~TFont() = default;

void TFont::CopyAttributes(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  charset_ = other.charset_;
  bold_ = other.bold_;
  italic_ = other.italic_;
  color_ = other.color_;
}

void TFont::Assign(const TFont& other) {
  if (&other == this) return;
  CopyAttributes(other);
  Changed();
}

void TFont::Changed() {
  // Dropped before the handler runs, so a handler that calls Handle() gets the new attributes.
  handle_.reset();
  if (OnChange) OnChange();
}

void TFont::SetName(std::string name) {
  name_ = std::move(name);
  Changed();
}

void TFont::SetHeight(int height) {
  height_ = height;
  Changed();
}

int TFont::Size() const noexcept {
  // MulDiv rounds to nearest: height -13 gives 9.75, so 10 points, and SetSize(10) gives 13.33, so
  // -13 again.
  return height_ < 0 ? MulDiv(-height_, 72, kDesignPixelsPerInch)
                     : -MulDiv(height_, 72, kDesignPixelsPerInch);
}

void TFont::SetSize(int points) {
  SetHeight(-MulDiv(points, kDesignPixelsPerInch, 72));
}

void TFont::SetDpi(int dpi) {
  if (dpi == dpi_) return;
  // OnChange does not run here: a form applies its fonts itself after a DPI change.
  dpi_ = dpi;
  handle_.reset();
}

void TFont::SetCharset(int charset) {
  charset_ = charset;
  Changed();
}

void TFont::SetBold(bool bold) {
  bold_ = bold;
  Changed();
}

void TFont::SetItalic(bool italic) {
  italic_ = italic;
  Changed();
}

void TFont::SetColor(TColor color) {
  color_ = color;
  Changed();
}

LOGFONTW TFont::ToLogFont() const {
  LOGFONTW logFont{};
  logFont.lfHeight = height_;
  logFont.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = italic_;
  logFont.lfCharSet = static_cast<BYTE>(charset_);
  logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logFont.lfQuality = DEFAULT_QUALITY;
  logFont.lfPitchAndFamily = DEFAULT_PITCH;
  const std::wstring face = Widen(name_);
  const size_t length = std::min(face.size(), static_cast<size_t>(LF_FACESIZE - 1));
  std::copy_n(face.begin(), length, logFont.lfFaceName);
  return logFont;
}

void TFont::AssignLogFont(const LOGFONTW& logFont) {
  name_ = Narrow(logFont.lfFaceName);
  height_ = logFont.lfHeight;
  charset_ = logFont.lfCharSet;
  bold_ = logFont.lfWeight >= FW_BOLD;
  italic_ = logFont.lfItalic != 0;
  Changed();
}

HFONT TFont::Handle() const {
  if (!handle_) {
    LOGFONTW logFont = ToLogFont();
    logFont.lfHeight = ScaleToDpi(logFont.lfHeight, dpi_);
    handle_.reset(CreateFontIndirectW(&logFont));
  }
  return handle_.get();
}
