// TIniText: the menu file's text in memory, byte-exact and portable, with the
// conventions of the Windows profile functions. The text keeps its encoding
// (Shift-JIS, UTF-8 with or without a byte-order mark, UTF-16 LE) and every
// byte that no write replaces; values pass in and out as UTF-8. Parsing, the
// index and the reads are initext.cpp's; the writes and the bytes to save
// iniwrite.cpp's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/fileencoding.h"
#include "core/iniline.h"
#include "core/inilines.h"

// The longest value a read returns, in what a Windows program's buffer counts
// for the file's encoding: bytes of a Shift-JIS file, UTF-16 units of a UTF-8
// or UTF-16 one. A longer value is cut to its first ones, in whole characters
// of a Unicode file.
inline constexpr std::size_t kIniValueLimit = 1023;

// The text of one INI file in memory, parsed once and indexed, so that each read
// and each write costs no scan of the file.
//
// Reading: section and key names match after trimming blanks, without regard to
// the case of ASCII letters (bytes of double-byte characters never fold); the
// first matching section and key win; lines starting with ";" are comments; a
// value enclosed in one pair of matching quotes loses them.
//
// Writing: an existing key's line is replaced in place, a missing key is added
// after the last key line of its section, a missing section at the end of the
// text; every other byte stays as it was. A value written as the text it reads
// as keeps the bytes it was read from: its line stays as it is, unless the read
// cut it to the limit, which then cuts the value in the file too.
//
// The encoding is the file's (DetectEncoding); an empty text is Shift-JIS, as
// a missing file is. A UTF-16 file is held as UTF-8 that keeps its every unit
// (unpaired surrogates, NULs) and an odd last byte, and written back as UTF-16.
// After every write the encoding is still the one the bytes read as, so that
// many writes to one text leave what the same writes leave one by one through
// the file: a text of ASCII alone turns UTF-8 for a write that Shift-JIS cannot
// carry, and a UTF-8 text without a byte-order mark left with ASCII alone is
// Shift-JIS again.
class TIniText {
public:
  TIniText() = default;
  explicit TIniText(std::string bytes);

  TTextEncoding Encoding() const { return encoding_; }

  // The value of the key as UTF-8, or def when the section or the key is
  // missing. Bytes that are no character of the encoding read as U+FFFD.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  // Whether the section holds the key, whatever its value.
  bool HasKey(std::string_view section, std::string_view key) const;
  // Writes the UTF-8 value (bytes that are no UTF-8 as U+FFFD); false, changing
  // nothing, when the file's encoding cannot hold a character of it
  // (FindUnstorable), or when in a Shift-JIS file that holds other characters
  // its bytes would leave the whole file reading as UTF-8. A text of ASCII
  // alone takes such a value as UTF-8 instead.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);

  // The whole file as it stands after the writes, in its encoding.
  std::string Bytes() const;

private:
  static constexpr std::size_t kNone = TIniLines::kNone;
  // A key's name and value as offsets into its line's text.
  struct TKeyRef {
    TKeyRef(std::size_t line, const TParsedLine& parsed)
        : Line(line), NameBegin(parsed.NameBegin), NameLength(parsed.NameLength),
          ValueBegin(parsed.ValueBegin), ValueLength(parsed.ValueLength) {}
    std::size_t Line;
    std::size_t NameBegin, NameLength; // the file's own spelling
    std::size_t ValueBegin, ValueLength;
  };
  struct TSection {
    std::size_t LastKeyLine = kNone; // the header while the section holds no key
  };
  // A key of a section: the section's index and the key's folded name.
  struct TKeyId {
    std::size_t Section;
    std::string Name;
    bool operator==(const TKeyId&) const = default;
  };
  struct TKeyIdHash {
    std::size_t operator()(const TKeyId& id) const;
  };

  // ---- The parse, the index and the reads (initext.cpp)

  // Indexes the lines as split, in the text's order.
  void Index();
  // Splits the text afresh and indexes it, as a fresh read of its bytes would.
  void Reindex();
  // The section of that folded name, or kNone; the first key of that folded
  // name in it, or null.
  std::size_t FindSection(const std::string& foldedName) const;
  const TKeyRef* FindKeyIn(std::size_t section, const std::string& foldedName) const;
  // The first key of that name in the first section of that name, or null.
  const TKeyRef* FindKey(std::string_view section, std::string_view key) const;
  // The key's value as its line stores it.
  std::string_view StoredValue(const TKeyRef& key) const {
    return lines_.Text(key.Line).substr(key.ValueBegin, key.ValueLength);
  }
  // A name in the engine's bytes, folded for lookup; none when the encoding
  // cannot hold it.
  std::optional<std::string> Folded(std::string_view name) const;
  std::string Fold(std::string_view engineText) const;
  // The engine's bytes of a read value as UTF-8, and of UTF-8 as the engine's.
  std::string Decode(std::string_view stored) const;
  std::optional<std::string> Encode(std::string_view text) const;
  // The stored value as a read takes it: quotes, NUL and limit applied.
  std::string_view ReadPart(std::string_view stored) const;

  // One write, step by step (iniwrite.cpp).
  friend class TIniWrite;

  // The encoding and the tail come before the lines: the constructor takes
  // them from the bytes first.
  TTextEncoding encoding_ = TTextEncoding::ShiftJis;
  std::string tail_; // the odd last byte of a UTF-16 file
  // The lines in the engine's bytes: the file's own for Shift-JIS and UTF-8,
  // UTF-8 for UTF-16.
  TIniLines lines_;
  std::unordered_map<std::string, std::size_t> sectionIndex_; // folded name to sections_
  std::vector<TSection> sections_;
  std::unordered_map<TKeyId, TKeyRef, TKeyIdHash> keys_;
};
