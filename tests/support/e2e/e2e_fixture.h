// The fixture of the end-to-end tests: a fresh program folder beside the test
// program holding copies of Vornel.exe and the recorder, and helpers to write
// the menu file and the files that should come out of a run.
#pragma once

#include "session.h"

#include <gtest/gtest.h>

#include <concepts>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

// The lines of a menu file as CP932 bytes, each ended by CR LF.
std::string MenuText(std::initializer_list<std::wstring> lines);

// The menu file as the launcher leaves an empty one when nothing was edited;
// `title` (CP932) stands in the Title line.
std::vector<std::string> DefaultMenuFile(const std::string& title = "Tavrelix");

// Whether `line` stands inside section `section` ("[Form]") of `lines`.
bool InSection(const std::vector<std::string>& lines, const std::string& section,
               const std::string& line);

namespace cases {
// Names a table row in test output by its name rather than its bytes.
template <class T>
requires requires(const T& c) {
  { c.name } -> std::convertible_to<const char*>;
}
std::ostream& operator<<(std::ostream& os, const T& c) {
  return os << c.name;
}
} // namespace cases

class TE2ETest : public testing::Test {
protected:
  void SetUp() override;
  // Writes a menu file (CP932) into the program folder; Vornel.dat by default.
  void WriteMenu(std::initializer_list<std::wstring> lines,
                 const std::filesystem::path& name = L"Vornel.dat") const;
  std::filesystem::path Path(const std::filesystem::path& name) const { return folder_ / name; }
  // The recorder as started from this program folder.
  std::filesystem::path Recorder() const { return folder_ / L"recorder.exe"; }

  std::filesystem::path folder_;
};
