// The pictures that the tab order dialog and the About box keep with their
// forms: whole bitmap files, as bytes.
#pragma once

#include <span>

// 64 x 64 pixels, 256 colours: the product's picture.
std::span<const unsigned char> ProductPicture();
// 20 x 19 pixels, 16 colours, on the button face colour.
std::span<const unsigned char> ArrowUpPicture();
std::span<const unsigned char> ArrowDownPicture();
