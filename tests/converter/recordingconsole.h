#pragma once

#include "console.h"
#include "messages.h"

#include <string>
#include <vector>

namespace glyforge::test {

class TRecordingConsole final : public TConsole {
public:
  void WriteLine(std::string_view cp932) override { lines.emplace_back(cp932); }
  // The names lines as a code page 932 output gets them.
  void WriteLine(std::string_view cp932, const TPath&) override { lines.emplace_back(cp932); }
  std::vector<std::string> lines;
};

inline std::string Text(TMessage m) {
  return std::string(MessageText(m));
}

} // namespace glyforge::test
