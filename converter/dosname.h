// Which names DOS can form. DOS cuts a longer name down to 8.3 without a
// word (LONGNAME1.BMP opens LONGNAME.BMP), so the DOS program opens and
// creates only names that are already 8.3, never another file than the one
// named.
#pragma once

#include <string_view>

namespace glyforge {

// A path of an optional drive ("C:"), an optional leading "\" or "/", and
// names separated by either: each "." or "..", or a base of 1 to 8 bytes
// with an extension of up to 3 after one ".". Letters, digits, the marks
// ! # $ % & ' ( ) - @ ^ _ ` { } ~ and bytes from 80h, where a code page 932
// lead byte and its trail byte are one character that no limit cuts in two
// (its trail byte may be "\", which is then no separator).
bool IsDosName(std::string_view path);

} // namespace glyforge
