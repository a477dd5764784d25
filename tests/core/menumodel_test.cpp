/*
 * Checks the menu data on its own, without reading or writing a file. The tests cover the values a
 * new TMenuModel holds, the numbering and copying of its entries, the grid that DefaultCommand
 * computes, and the limits TMenuFont puts on names and character sets. The load and the save build
 * on these same rules.
 */
#include "core/menudata.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// "ＭＳ Ｐゴシック" in code page 932.
const std::string kDesignFontName = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";

// These are not the load defaults: a new model measures 435 by 226 and is titled Form1, while
// loading an empty file gives 449 by 297 and the application title. Its entries are plain TCommand
// values, not yet placed on the grid.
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
  EXPECT_EQ(model.Font.Name(), kDesignFontName);
  EXPECT_EQ(model.Font.Size(), 10);
  EXPECT_EQ(model.Font.Charset(), 128);
  EXPECT_FALSE(model.Font.Bold());
  EXPECT_FALSE(model.Font.Italic());
  EXPECT_TRUE(model.EditingEnabled);
  for (int n = 1; n <= kCommandCount; ++n)
    EXPECT_EQ(model.Commands[n], TCommand{}) << n;
}

TEST(MenuModel, EntriesAreNumberedOneTo24) {
  TMenuModel model;
  model.Commands[1].Caption = "first";
  model.Commands[24].Caption = "exit";
  EXPECT_EQ(model.Commands[1].Caption, "first");
  EXPECT_EQ(model.Commands[24].Caption, "exit");
  // Index 0 is rejected and not mapped to the first entry, so loops over the entries have to run
  // from 1 to kCommandCount.
  EXPECT_THROW(model.Commands[0], TError);
  EXPECT_THROW(model.Commands[25], TError);
  // Entries are values: a copy is independent of the original.
  TCommands copy = model.Commands;
  copy[1].Caption = "changed";
  EXPECT_EQ(model.Commands[1].Caption, "first");
}

// Columns lie 136 apart and rows 32 apart, both starting at 24. Entry 16 is in column 15 / 8 = 1
// and row 15 % 8 = 7, so Left is 24 + 136 = 160 and Top is 24 + 7 * 32 = 248.
TEST(DefaultGrid, ThreeColumnsOfEight) {
  struct TCase {
    int N, Left, Top;
  };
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
    // The joined text is empty only if all four parts are.
    EXPECT_EQ(entry.Command + entry.Param + entry.Hint + entry.MsgText, "");
  }
}

TEST(MenuFont, NameIsCutTo31BytesAndNeverEmptied) {
  TMenuFont font;
  font.SetName(std::string(40, 'n'));
  EXPECT_EQ(font.Name(), std::string(31, 'n'));
  // An empty name is ignored, so the font keeps the name it had.
  font.SetName("");
  EXPECT_EQ(font.Name(), std::string(31, 'n'));
  font.SetName("Arial");
  EXPECT_EQ(font.Name(), "Arial");
  font.SetName(std::string(31, 'm'));
  EXPECT_EQ(font.Name(), std::string(31, 'm'));
}

TEST(MenuFont, CharsetKeepsTheLow8Bits) {
  TMenuFont font;
  // The value is masked and not clamped: 384 is 0x180 and leaves 0x80, which is 128, and -1 has
  // its low bits all set and gives 255.
  const std::pair<std::int32_t, int> cases[] = {{0, 0},     {255, 255}, {256, 0},
                                                {384, 128}, {-1, 255},  {0x12345680, 0x80}};
  for (const auto& [given, held] : cases) {
    font.SetCharset(given);
    EXPECT_EQ(font.Charset(), held) << given;
  }
}

} // namespace
