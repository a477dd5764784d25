// Picture files beyond the Windows bitmap and icon (PNG, JPEG, GIF ...),
// decoded by the system's imaging component. Its DLL and COM are brought in
// only by the first picture that needs them.
#pragma once

#include "toolkit/handles.h"
#include "base/path.h"

// The largest side a decoded picture may have: beyond it the picture is
// refused before any pixel memory is taken.
inline constexpr int kLargestPictureSide = 16384;

// What a file starts with, told from its first bytes; Unreadable when it
// cannot be opened or read.
enum class TFileKind { Unreadable, Bitmap, Icon, Other };
TFileKind PictureFileKind(const TPath& path) noexcept;

// A decoded picture: a 32-bit top-down DIB section of blue, green, red and
// alpha bytes.
struct TDecodedPicture {
  TBitmapHandle bitmap;
  int width = 0;
  int height = 0;
  // Whether any pixel is not fully opaque.
  bool translucent = false;
};

// The first frame of the picture in `path`, with its colours multiplied by
// their alpha (as alpha blending draws them) or not (as icons hold them),
// and scaled to width x height when both are above 0. Throws EToolkitError
// for a file that is missing, damaged, of a format the system does not
// know, or larger than kLargestPictureSide on a side.
TDecodedPicture DecodePictureFile(const TPath& path, bool premultiplied, int width = 0,
                                  int height = 0);
