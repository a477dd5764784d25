// What the launcher's INI engine reads from a file: for each SECTION KEY pair
// of the arguments one line, "=" and the value's UTF-8 bytes in hex, or "-"
// when the section or the key is missing. The script test holds make-disc's own reader
// of menu files to it.
//
//   menu_values FILE SECTION KEY [SECTION KEY ...]
#include "core/initext.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: menu_values FILE SECTION KEY [SECTION KEY ...]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "menu_values: cannot read %s\n", argv[1]);
    return 1;
  }
  const TIniText text(std::string(std::istreambuf_iterator<char>(in), {}));
  // A default that no read gives back: no value holds a NUL.
  const std::string none(1, '\0');
  for (int i = 2; i < argc; i += 2) {
    const std::string value = text.ReadString(argv[i], argv[i + 1], none);
    if (value == none) {
      std::printf("-\n");
      continue;
    }
    std::printf("=");
    for (const char c : value)
      std::printf("%02x", static_cast<unsigned char>(c));
    std::printf("\n");
  }
  return 0;
}
