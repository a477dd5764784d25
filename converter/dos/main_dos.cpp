// GLYFORGE for DOS: the entry that start.S calls, with the program's segment
// set up. Splits the command tail into arguments and runs the converter.
#include "dosapi.h"
#include "dosheap.h"
#include "glyforge.h"
#include "stdconsole.h"

#include <cstdint>
#include <vector>

extern "C" {
extern std::uint8_t __bss_end[];
using TInitFunction = void (*)();
extern TInitFunction __init_array_start[];
extern TInitFunction __init_array_end[];
int DosMain();
}

namespace {

// What the stack may take: the conversion's records and a few calls deep.
constexpr std::uintptr_t kStackBytes = 8 * 1024;

std::uintptr_t StackPointer() {
  std::uintptr_t sp;
  asm volatile("movl %%esp, %0" : "=r"(sp));
  return sp;
}

// Words are separated by blanks; a double quote groups blanks into a word and
// is not part of it, as the C run-times of DOS split a command line.
std::vector<glyforge::TArgument> SplitArguments(std::span<const char> tail) {
  std::vector<glyforge::TArgument> arguments;
  std::size_t i = 0;
  while (true) {
    while (i < tail.size() && (tail[i] == ' ' || tail[i] == '\t'))
      ++i;
    if (i >= tail.size()) break;
    std::string word;
    bool quoted = false;
    for (; i < tail.size() && (quoted || (tail[i] != ' ' && tail[i] != '\t')); ++i) {
      if (tail[i] == '"')
        quoted = !quoted;
      else
        word += tail[i];
    }
    arguments.push_back(glyforge::MakeArgument(word));
  }
  return arguments;
}

} // namespace

int DosMain() {
  const std::uintptr_t stackBottom = StackPointer() - kStackBytes;
  if (stackBottom <= reinterpret_cast<std::uintptr_t>(__bss_end)) return 1;
  glyforge::dos::StartHeap(__bss_end, reinterpret_cast<void*>(stackBottom));
  for (TInitFunction* f = __init_array_start; f != __init_array_end; ++f)
    (*f)();
  glyforge::TStdConsole console;
  const std::vector<glyforge::TArgument> arguments = SplitArguments(glyforge::dos::CommandTail());
  return glyforge::RunGlyforge(arguments, console);
}
