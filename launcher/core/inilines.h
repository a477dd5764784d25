// The lines of an INI text in the engine's bytes, each with its line end, and
// the same text joined back from them byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Lines holding a byte above $7F, and those of them that are no UTF-8: how
// the bytes of a text without a byte-order mark read (DetectEncoding). A
// line break never falls inside a character, so whole lines tell it.
struct TByteCounts {
  std::size_t NonAscii = 0, NonUtf8 = 0;
  void Add(std::string_view line);
  void Remove(std::string_view line);
  bool ReadsAsUtf8() const { return NonAscii != 0 && NonUtf8 == 0; }
};

// A line keeps its bytes in the loaded text until a write gives it a text of
// its own. Lines form a list so that a line added in the middle costs no
// shift of the rest; a line's index never changes. Right after the split the
// indices run in the text's order.
class TIniLines {
public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  TIniLines() = default;
  // Splits the text at CR LF, CR and LF.
  explicit TIniLines(std::string text);

  std::size_t Count() const { return lines_.size(); }
  std::string_view Text(std::size_t line) const;
  // The last line in the text's order, or kNone.
  std::size_t Last() const { return last_; }
  // Adds a line ending in CR LF after the line `after`, or first for kNone; a
  // line that ended the text without a line end gets one before it. Returns
  // its index.
  std::size_t Append(std::size_t after, std::string text);
  // Gives the line a text of its own; it keeps its line end.
  void SetText(std::size_t line, std::string text);

  const TByteCounts& Counts() const { return counts_; }
  // The lines in the text's order, each with its line end.
  std::string Joined() const;

private:
  enum class TLineEnd : unsigned char { None, Cr, Lf, CrLf };
  struct TLine {
    std::size_t Begin = 0, Length = 0; // in source_, while Own is kNone
    std::size_t Own = kNone;           // index in owned_
    std::size_t Next = kNone;
    TLineEnd End = TLineEnd::None;
  };

  std::string source_;
  std::vector<TLine> lines_;
  std::vector<std::string> owned_;
  std::size_t first_ = kNone, last_ = kNone;
  TByteCounts counts_;
};
