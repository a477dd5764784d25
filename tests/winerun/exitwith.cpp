// exitwith STATUS: says a word on each standard stream, writes a line in the
// form of Wine's own error lines, and ends with STATUS.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  std::fputs("exitwith: on standard output\n", stdout);
  std::fputs("exitwith: on standard error\n", stderr);
  std::fputs("0bad:err:winerun:a line in Wine's form\n", stderr);
  return argc > 1 ? std::atoi(argv[1]) : 0;
}
