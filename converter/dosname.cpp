#include "dosname.h"

namespace glyforge {
namespace {

constexpr std::size_t kMaxBase = 8;
constexpr std::size_t kMaxExtension = 3;

bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsTrailByte(unsigned char c) {
  return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

bool IsNameByte(unsigned char c) {
  if (c >= 0x80) return true;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// Checks the name that begins at `at` and moves past it; false for anything
// DOS could not hold as it stands.
bool TakeName(std::string_view path, std::size_t& at) {
  for (const std::string_view folder : {std::string_view("."), std::string_view("..")}) {
    const std::size_t end = at + folder.size();
    if (path.substr(at, folder.size()) == folder &&
        (end == path.size() || IsSeparator(path[end]))) {
      at = end;
      return true;
    }
  }
  std::size_t base = 0;
  std::size_t extension = 0;
  bool dot = false;
  while (at < path.size() && !IsSeparator(path[at])) {
    const auto c = static_cast<unsigned char>(path[at]);
    std::size_t width = 1;
    if (c == '.') {
      if (dot) return false;
      dot = true;
      ++at;
      continue;
    }
    if (IsLeadByte(c)) {
      if (at + 1 >= path.size() || !IsTrailByte(static_cast<unsigned char>(path[at + 1])))
        return false;
      width = 2;
    } else if (!IsNameByte(c)) {
      return false;
    }
    (dot ? extension : base) += width;
    at += width;
  }
  return base >= 1 && base <= kMaxBase && extension <= kMaxExtension;
}

} // namespace

bool IsDosName(std::string_view path) {
  std::size_t at = 0;
  if (path.size() >= 2 && path[1] == ':') {
    const char drive = path[0];
    if (!((drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z'))) return false;
    at = 2;
  }
  if (at < path.size() && IsSeparator(path[at])) ++at;
  if (at >= path.size()) return false; // a drive or the root folder is no file
  while (true) {
    if (!TakeName(path, at)) return false;
    if (at == path.size()) return true;
    ++at;                                // the separator
    if (at == path.size()) return false; // a name that ends in a separator is a folder
  }
}

} // namespace glyforge
