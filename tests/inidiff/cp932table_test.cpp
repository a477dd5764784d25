// The code page 932 table generated for builds without the system's own,
// compared place by place with the system's: every double-byte pair both
// ways, every BMP character the other way. The native build converts by this
// table alone, so a place where it differs is a text that Linux and Windows
// read or write differently.
#include "base/cp932map.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr UINT kCodePage = 932;
constexpr int kExamples = 20;

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// The mismatches found, with the first few of them spelt out.
class TMismatches {
public:
  void Add(const std::string& what) {
    if (count_++ < kExamples) examples_ += "\n  " + what;
  }
  int Count() const { return count_; }
  const std::string& Examples() const { return examples_; }

private:
  int count_ = 0;
  std::string examples_;
};

// What the system reads for a pair: its one character, or 0 when it refuses
// the pair or reads it as more than one character.
char16_t SystemPair(unsigned char lead, unsigned char trail) {
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  wchar_t c[2] = {};
  if (MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, pair, 2, c, 2) != 1) return 0;
  return static_cast<char16_t>(c[0]);
}

// What the system writes for a character without best fit: its pair, or
// kNoCp932 for the default character and for a single byte.
std::uint16_t SystemEncoding(wchar_t c) {
  char bytes[2] = {};
  BOOL usedDefault = FALSE;
  const int length =
      WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, &c, 1, bytes, 2, nullptr, &usedDefault);
  if (length != 2 || usedDefault) return kNoCp932;
  return static_cast<std::uint16_t>((static_cast<unsigned char>(bytes[0]) << 8) |
                                    static_cast<unsigned char>(bytes[1]));
}

// Every two bytes, not only lead bytes ($81-$9F, $E0-$FC) before second bytes
// ($40-$FC): outside those the table must hold nothing either.
TEST(Cp932Table, EveryPairReadsAsTheSystemReadsIt) {
  TMismatches mismatches;
  int mapped = 0;
  for (unsigned lead = 0; lead <= 0xFF; ++lead) {
    for (unsigned trail = 0; trail <= 0xFF; ++trail) {
      const char16_t system = SystemPair(lead, trail);
      const char16_t ours = Cp932PairToUnicode(lead, trail);
      if (system != 0) ++mapped;
      if (ours != system) {
        mismatches.Add(Hex(lead, 2) + " " + Hex(trail, 2) + ": ours U+" + Hex(ours, 4) +
                       ", the system's U+" + Hex(system, 4));
      }
    }
  }
  // The system must know the code page at all, or both sides would agree on
  // an empty table.
  EXPECT_GT(mapped, 7000) << "the system reads almost no pair of code page 932";
  EXPECT_EQ(mismatches.Count(), 0) << "pairs read differently:" << mismatches.Examples();
}

TEST(Cp932Table, EveryCharacterIsWrittenAsTheSystemWritesIt) {
  TMismatches mismatches;
  int encoded = 0;
  for (unsigned c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::uint16_t system = SystemEncoding(static_cast<wchar_t>(c));
    const std::uint16_t ours = UnicodeToCp932Pair(static_cast<char16_t>(c));
    if (system != kNoCp932) ++encoded;
    if (ours != system) {
      mismatches.Add("U+" + Hex(c, 4) + ": ours " + Hex(ours, 4) + ", the system's " +
                     Hex(system, 4));
    }
  }
  EXPECT_GT(encoded, 7000) << "the system writes almost no character as a pair";
  EXPECT_EQ(mismatches.Count(), 0) << "characters written differently:" << mismatches.Examples();
}

} // namespace
