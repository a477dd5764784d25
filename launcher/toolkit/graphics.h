// Colours, fonts, pictures and the canvas a form paints on.
#pragma once

#include "toolkit/handles.h"
#include "base/path.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A colour as the forms and the menu file hold it: 0x00BBGGRR for an RGB
// colour, 0x800000nn for the system colour with index nn.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clInfoBk = clSystemColor | 24;

// The RGB value to draw with: a system colour is looked up now.
COLORREF ColorToRGB(TColor color) noexcept;

// A font as the forms describe it. Copying (or Assign) copies every attribute
// but not the owner's OnChange, which stays with the object it was set on.
class TFont {
public:
  TFont();
  TFont(const TFont& other);
  TFont& operator=(const TFont& other);
  ~TFont();

  void Assign(const TFont& other);

  const std::string& Name() const noexcept { return name_; }
  void SetName(std::string name);
  // Character height in pixels; negative, as the forms give it (-13: 13-pixel
  // characters, which is 10 points on a 96 pixels-per-inch screen).
  int Height() const noexcept { return height_; }
  void SetHeight(int height);
  // Size in points, at the design's 96 pixels per inch.
  int Size() const noexcept;
  void SetSize(int points);
  int Charset() const noexcept { return charset_; }
  void SetCharset(int charset);
  bool Bold() const noexcept { return bold_; }
  void SetBold(bool bold);
  bool Italic() const noexcept { return italic_; }
  void SetItalic(bool italic);
  TColor Color() const noexcept { return color_; }
  void SetColor(TColor color);

  // The system font for these attributes, made when first asked for and kept
  // until an attribute changes. Null when the system refuses to make one.
  // Its height is Height() scaled to the DPI of the window that shows it.
  HFONT Handle() const;
  // The DPI the handle is made for: the owning form's, set by the toolkit;
  // it is no attribute, so copies and Assign leave it as it is.
  int Dpi() const noexcept { return dpi_; }
  void SetDpi(int dpi);

  // For the font chooser: the attributes as the system describes a font.
  LOGFONTW ToLogFont() const;
  void AssignLogFont(const LOGFONTW& logFont);

  // Runs after every change of an attribute (forms re-apply the font then).
  std::function<void()> OnChange;

private:
  void CopyAttributes(const TFont& other);
  void Changed();

  std::string name_;
  int height_;
  int charset_;
  bool bold_ = false;
  bool italic_ = false;
  TColor color_ = clWindowText;
  int dpi_ = 96;
  mutable TFontHandle handle_;
};

// A device-dependent picture. Loading replaces the picture only on success.
class TBitmap {
public:
  TBitmap() = default;
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);

  void Assign(const TBitmap& other);
  // A Windows bitmap file, or a picture of another format the system's
  // imaging component decodes (PNG, JPEG, GIF's first frame). Throws
  // EToolkitError when the file is missing, unreadable or no such picture.
  void LoadFromFile(const TPath& path);
  // Takes a picture made in code.
  void SetHandle(TBitmapHandle bitmap);
  void Clear() noexcept;

  bool Empty() const noexcept { return !handle_; }
  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  HBITMAP Handle() const noexcept { return handle_.get(); }
  // Whether some pixels are not opaque: the picture then holds colours
  // multiplied by their alpha, and drawing blends it over what lies beneath.
  bool Translucent() const noexcept { return translucent_; }
  // A translucent picture scaled smoothly to width x height, made when first
  // asked for and kept until the picture or the size changes; null for an
  // opaque picture, or a size too large to keep a copy of.
  HBITMAP ScaledHandle(int width, int height) const;

  std::function<void()> OnChange;

private:
  void Take(HBITMAP bitmap, bool translucent);

  TBitmapHandle handle_;
  bool translucent_ = false;
  mutable TBitmapHandle scaled_;
  mutable int scaledWidth_ = 0, scaledHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
};

// An icon. Assign makes an independent copy: loading into one of two icons
// later leaves the other as it was.
class TIcon {
public:
  TIcon() = default;
  TIcon(const TIcon& other);
  TIcon& operator=(const TIcon& other);

  void Assign(const TIcon& other);
  // An icon file, or a picture of another format the system's imaging
  // component decodes (a PNG with alpha). Throws EToolkitError when the file
  // is missing, unreadable or no such picture.
  void LoadFromFile(const TPath& path);
  // An icon resource of a module; false when it is missing.
  bool LoadFromResource(HINSTANCE module, const wchar_t* name);
  // The icon the shell shows for a file, or for a missing file the icon of
  // its type (by its extension). Throws EToolkitError when the shell gives none.
  void LoadFromShell(const TPath& target);
  void Clear() noexcept;

  bool Empty() const noexcept { return !handle_; }
  HICON Handle() const noexcept { return handle_.get(); }

  // The icon made again from where it came from at width x height: the
  // file's or the resource's own image of that size, or its nearest one
  // scaled; a picture scaled. Null for an empty icon or a source that fails.
  TIconHandle Sized(int width, int height) const;

  // Runs after every change of the picture (a form shows it at once then).
  std::function<void()> OnChange;

private:
  // Where the icon came from.
  struct TSource {
    TPath file;
    bool decoded = false; // a picture file, not an icon file
    bool shell = false;   // the shell's icon for `file`
    HINSTANCE module = nullptr;
    std::wstring resourceName; // empty for a numbered resource
    WORD resourceId = 0;
  };

  void Take(HICON icon, TSource source);

  // Shared by the icons assigned from one another.
  std::shared_ptr<std::remove_pointer_t<HICON>> handle_;
  std::shared_ptr<const TSource> source_;
};

// Drawing on a device context, limited to a clip rectangle (a form's client
// area while it paints).
class TCanvas {
public:
  TCanvas(HDC dc, const RECT& clip, int dpi = 96) noexcept : dc_(dc), clip_(clip), dpi_(dpi) {}

  HDC Handle() const noexcept { return dc_; }
  const RECT& ClipRect() const noexcept { return clip_; }

  // The picture at its own size, its top-left corner at (x, y); an empty
  // picture draws nothing.
  // Positions and the picture's size are design pixels, scaled to the
  // canvas's DPI; a scaled picture is drawn with halftone filtering.
  void Draw(int x, int y, const TBitmap& bitmap) const;
  // The picture with its bottom-left pixel's colour left out, so the
  // background shows through there (the arrows of picture buttons).
  void DrawTransparent(int x, int y, const TBitmap& bitmap) const;

private:
  HDC dc_;
  RECT clip_;
  int dpi_;
};
