/*
 * Checks the menu model without any file: the values it holds before a load, the numbering of its
 * entries, the default grid and the limits of its font. DefaultCommand supplies the grid that an
 * entry has by default, while a new model's own entries are still plain TCommand values. The font
 * tests set a value and read back what the font kept, since its setters cut or mask what they are
 * given.
 */
#include "core/menudata.h"
#include "defaultcommand.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// These differ from what a load fills in: the size is 435 by 226 here, but a load of an empty file
// gives 449 by 297.
TEST(MenuModel, HoldsTheDesignValuesBeforeTheLoad) {
  const TMenuModel model;
  EXPECT_EQ(model.Title, "Form1");
  EXPECT_EQ(model.ClientWidth, 435);
  EXPECT_EQ(model.ClientHeight, 226);
  EXPECT_EQ(model.Color, 0x80000018u);
  EXPECT_EQ(model.ImageFile, "");
  EXPECT_EQ(model.ImageLeft, 0);
  EXPECT_EQ(model.ImageTop, 0);
  EXPECT_FALSE(model.HideBar);
  EXPECT_EQ(model.IconFile, "");
  EXPECT_EQ(model.Font.Name(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(model.Font.Size(), 10);
  EXPECT_EQ(model.Font.Charset(), 128);
  EXPECT_FALSE(model.Font.Bold());
  EXPECT_FALSE(model.Font.Italic());
  EXPECT_TRUE(model.EditingEnabled);
  EXPECT_EQ(model.FileEncoding, TTextEncoding::ShiftJis);
  // The grid is not applied yet, so the entries are all alike and have no positions or captions of
  // their own.
  for (int n = 1; n <= kCommandCount; ++n)
    EXPECT_EQ(model.Commands[n], TCommand{}) << n;
}

TEST(MenuModel, EntriesAreNumberedOneTo24) {
  TMenuModel model;
  model.Commands[1].Caption = "first";
  model.Commands[24].Caption = "exit";
  EXPECT_EQ(model.Commands[1].Caption, "first");
  EXPECT_EQ(model.Commands[24].Caption, "exit");
  // Numbering starts at 1, so 0 is as invalid as 25, and both throw instead of reaching a
  // neighbouring entry.
  EXPECT_THROW(model.Commands[0], TError);
  EXPECT_THROW(model.Commands[25], TError);
  // Entries are values: a copy is independent of the original.
  TCommands copy = model.Commands;
  copy[1].Caption = "changed";
  EXPECT_EQ(model.Commands[1].Caption, "first");
}

TEST(DefaultGrid, ThreeColumnsOfEight) {
  struct TCase {
    int N, Left, Top;
  };
  // Covers both ends of each column. Columns are 136 apart and rows 32: entry 16 is in column 1,
  // row 7, at 24 + 136 = 160 and 24 + 7 * 32 = 248.
  const TCase cases[] = {{1, 24, 24},   {7, 24, 216},   {8, 24, 248},  {9, 160, 24},
                         {10, 160, 56}, {16, 160, 248}, {17, 296, 24}, {24, 296, 248}};
  for (const TCase& c : cases) {
    const TCommand entry = DefaultCommand(c.N);
    EXPECT_EQ(entry.Left, c.Left) << c.N;
    EXPECT_EQ(entry.Top, c.Top) << c.N;
    EXPECT_EQ(entry.Width, 129);
    EXPECT_EQ(entry.Height, 25);
    EXPECT_EQ(entry.Caption, std::to_string(c.N));
    EXPECT_TRUE(entry.Visible);
    EXPECT_EQ(entry.TabOrder, -1);
    EXPECT_EQ(entry.Show, 1);
    EXPECT_FALSE(entry.Exit);
    EXPECT_FALSE(entry.MsgFlag);
    // The joined text is empty only if all four strings are.
    EXPECT_EQ(entry.Command + entry.Param + entry.Hint + entry.MsgText, "");
  }
}

TEST(MenuFont, NameIsCutTo31UnitsAndNeverEmptied) {
  for (const TTextEncoding encoding : {TTextEncoding::ShiftJis, TTextEncoding::Utf8,
                                       TTextEncoding::Utf8Bom, TTextEncoding::Utf16Le}) {
    TMenuFont font;
    font.SetName(std::string(40, 'n'), encoding);
    EXPECT_EQ(font.Name(), std::string(31, 'n'));
    // An empty name is ignored, and the font keeps the one it had.
    font.SetName("", encoding);
    EXPECT_EQ(font.Name(), std::string(31, 'n'));
    font.SetName("Arial", encoding);
    EXPECT_EQ(font.Name(), "Arial");
    font.SetName(std::string(31, 'm'), encoding);
    EXPECT_EQ(font.Name(), std::string(31, 'm'));
  }
}

// The units are what the menu file's encoding counts: a Japanese character is
// two bytes of Shift-JIS but one UTF-16 unit, a character beyond U+FFFF two
// units, and no character is ever cut in two.
TEST(MenuFont, NameUnitsAreTheEncodings) {
  // Twenty characters take 40 bytes in Shift-JIS, so 15 of them fit (30 bytes) and a sixteenth
  // would need 32. The strings here are UTF-8 with three bytes for each, hence 15 * 3 in the
  // expected value.
  std::string kana;
  for (int i = 0; i < 20; ++i)
    kana += "ゴ";
  // Sixteen characters of two units each make 32, one too many, so 15 remain. A leading "x" uses
  // up the odd unit: 1 + 30 = 31.
  std::string faces;
  for (int i = 0; i < 16; ++i)
    faces += "\U0001F600";
  const struct {
    const char* Name;
    std::string Given;
    TTextEncoding Encoding;
    std::string Held;
  } cases[] = {
      {"kana in Shift-JIS", kana, TTextEncoding::ShiftJis, kana.substr(0, 15 * 3)},
      {"kana in UTF-8", kana, TTextEncoding::Utf8, kana},
      {"kana in UTF-16", kana, TTextEncoding::Utf16Le, kana},
      {"odd byte in Shift-JIS", "x" + kana, TTextEncoding::ShiftJis, "x" + kana.substr(0, 15 * 3)},
      {"half-width katakana are one byte", std::string(30, 'a') + "ｱｲ", TTextEncoding::ShiftJis,
       std::string(30, 'a') + "ｱ"},
      {"beyond U+FFFF in UTF-8", faces, TTextEncoding::Utf8Bom, faces.substr(0, 15 * 4)},
      {"beyond U+FFFF after one unit", "x" + faces, TTextEncoding::Utf16Le,
       "x" + faces.substr(0, 15 * 4)},
  };
  for (const auto& c : cases) {
    TMenuFont font;
    font.SetName(c.Given, c.Encoding);
    EXPECT_EQ(font.Name(), c.Held) << c.Name;
  }
}

TEST(MenuFont, CharsetKeepsTheLow8Bits) {
  TMenuFont font;
  // Only the lowest byte counts: 384 is 0x180 and leaves 0x80, which is 128, and -1 has all bits
  // set and leaves 255.
  const std::pair<std::int32_t, int> cases[] = {{0, 0},     {255, 255}, {256, 0},
                                                {384, 128}, {-1, 255},  {0x12345680, 0x80}};
  for (const auto& [given, held] : cases) {
    font.SetCharset(given);
    EXPECT_EQ(font.Charset(), held) << given;
  }
}

} // namespace
