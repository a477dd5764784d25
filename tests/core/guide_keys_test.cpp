// The key tables of the author's guides (package/vornel.html in Japanese and
// vornel.en.html in English) and of the README say what the launcher's key
// description says: the same keys in the same order, of the same kinds, with
// the same defaults wherever a default is a value; and the two guides have
// the same sections.
#include "core/inttext.h"
#include "core/menudata.h"
#include "core/menukeys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One key of a table. A table row that names several keys becomes several of these.
struct TGuideRow {
  std::string Key, Kind, Default;
};

// A file that cannot be opened gives an empty text, which the tests refuse before they look for
// tables. Binary mode leaves line ends as stored.
std::string ReadSource(const std::string& name) {
  std::ifstream in(std::string(VORNEL_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text between the first occurrence of start and the end marker after it.
std::string Between(const std::string& text, const std::string& start, const std::string& end) {
  // The result begins with the start marker itself. Without a start marker it is empty, which
  // later shows as a table with no rows; without an end marker it runs to the end of the text.
  const auto from = text.find(start);
  if (from == std::string::npos) return {};
  const auto to = text.find(end, from);
  return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Takes the names from HTML code elements and from Markdown backticks alike, in order, so one cell
// may name several keys. A name is a letter followed by letters or digits; other code in the cell
// is passed over.
std::vector<std::string> CodeNames(const std::string& cell) {
  std::vector<std::string> names;
  static const std::regex code("(?:<code>|`)([A-Za-z][A-Za-z0-9]*)(?:</code>|`)");
  for (std::sregex_iterator it(cell.begin(), cell.end(), code), end; it != end; ++it)
    names.push_back((*it)[1]);
  return names;
}

// Splits a cell that gives one default per key of its row ("449, 297").
std::vector<std::string> Defaults(const std::string& cell, std::size_t keys) {
  // With two keys "449, 297" gives "449" and "297". With one key the cell stays whole, so a comma
  // inside its text does no harm. If the number of parts differs from the number of keys, each key
  // gets the whole cell.
  std::vector<std::string> parts;
  if (keys > 1) {
    std::string part;
    std::istringstream in(cell);
    while (std::getline(in, part, ','))
      parts.push_back(part.substr(part.find_first_not_of(' ')));
  }
  if (parts.size() != keys) parts.assign(keys, cell);
  return parts;
}

void AddRow(std::vector<TGuideRow>& rows, const std::vector<std::string>& cells) {
  // The columns used are the first (keys), second (kind) and fourth (default). Rows with fewer
  // cells hold no key, such as an HTML heading row, which has no td cells.
  if (cells.size() < 4) return;
  const auto names = CodeNames(cells[0]);
  const auto defaults = Defaults(cells[3], names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    rows.push_back({names[i], cells[1], defaults[i]});
}

std::vector<TGuideRow> HtmlRows(const std::string& table) {
  std::vector<TGuideRow> rows;
  // "." matches no line break, so a row has to stand on one line of the guide, and the tags must
  // carry no attributes. The "?" stops a match at the nearest closing tag instead of the last one.
  static const std::regex row("<tr>(.*?)</tr>"), cell("<td>(.*?)</td>");
  for (std::sregex_iterator r(table.begin(), table.end(), row), end; r != end; ++r) {
    // The inner iterator points into this string, so it needs a copy that lives as long as the
    // loop.
    const std::string line = (*r)[1];
    std::vector<std::string> cells;
    for (std::sregex_iterator c(line.begin(), line.end(), cell); c != end; ++c)
      cells.push_back((*c)[1]);
    AddRow(rows, cells);
  }
  return rows;
}

std::vector<TGuideRow> MarkdownRows(const std::string& table) {
  std::vector<TGuideRow> rows;
  std::istringstream in(table);
  for (std::string line; std::getline(in, line);) {
    // Only rows whose first cell opens with a backtick hold keys; the heading and the dashes under
    // it are skipped.
    if (line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    // The leading bar is dropped so that the first part is the key cell: "| `A` | b |" gives "`A`"
    // and "b". Nothing follows the last bar, so it adds no further cell.
    std::istringstream parts(line.substr(1));
    for (std::string part; std::getline(parts, part, '|');) {
      const auto first = part.find_first_not_of(' ');
      const auto last = part.find_last_not_of(' ');
      // A blank cell is kept as an empty text, or the cells after it would move up a column.
      cells.push_back(first == std::string::npos ? "" : part.substr(first, last - first + 1));
    }
    AddRow(rows, cells);
  }
  return rows;
}

struct TKindNames {
  const char* Text;
  const char* Integer;
  const char* Flag;
  const char* Color;
  const char* None; // how the table writes the empty text
};

// The switch has no default label. A kind it does not list would give an empty name, and the
// comparison with the table would fail.
const char* KindName(TKeyKind kind, const TKindNames& names) {
  switch (kind) {
  case TKeyKind::Text:
    return names.Text;
  case TKeyKind::Integer:
    return names.Integer;
  case TKeyKind::Flag:
    return names.Flag;
  case TKeyKind::Color:
    return names.Color;
  }
  return "";
}

bool StartsWith(const std::string& text, const std::string& start) {
  // Searching backwards from position 0 can match only at the very start.
  return text.rfind(start, 0) == 0;
}

// What a value default looks like at the start of its cell; empty where the
// default is not a value (the grid, the entry's number, the program's title).
template <class Record>
std::string ShownDefault(const TMenuKey<Record>& key, const TKindNames& names, bool html) {
  // A record as it is first made, which supplies the value of keys whose default leaves the record
  // unchanged.
  const Record fresh{};
  std::string value;
  if (key.DefaultFrom != TKeyDefault::Value && key.DefaultFrom != TKeyDefault::Unchanged) return {};
  if (key.Kind == TKeyKind::Text) {
    value = key.DefaultFrom == TKeyDefault::Unchanged ? key.GetText(fresh) : "";
    // An empty default is written as a plain word, "none" in the English tables, without code
    // marks.
    if (value.empty()) return names.None;
  } else {
    const std::int32_t number = DefaultNumber(key, fresh, 1);
    // Integers and flags stand in the table as bare numbers. Only colours and texts that are not
    // empty get the code marks below.
    if (key.Kind != TKeyKind::Color) return IntToStr(number);
    value = ColorToText(static_cast<std::uint32_t>(number));
  }
  return html ? "<code>" + value + "</code>" : "`" + value + "`";
}

template <class Record>
void ExpectTable(std::span<const TMenuKey<Record>> keys, const std::vector<TGuideRow>& rows,
                 const TKindNames& names, bool html, const std::string& where) {
  // Rows and keys are paired by index below, so a different count has to end the function here.
  ASSERT_EQ(rows.size(), keys.size()) << where << ": the table has other keys";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const TMenuKey<Record>& key = keys[i];
    const TGuideRow& row = rows[i];
    EXPECT_EQ(row.Key, key.Name) << where << ", row " << i + 1;
    EXPECT_EQ(row.Kind, KindName(key.Kind, names)) << where << ": " << key.Name;
    const std::string shown = ShownDefault(key, names, html);
    if (!shown.empty()) {
      // Only the start of the cell is compared, so the table may explain the value after it.
      EXPECT_TRUE(StartsWith(row.Default, shown)) << where << ": " << key.Name << " defaults to "
                                                  << shown << ", the table says " << row.Default;
    }
  }
}

const TKindNames kJapanese = {"文字", "整数", "論理値", "色", "なし"};
const TKindNames kEnglish = {"text", "integer", "boolean", "colour", "none"};

TEST(GuideKeysTest, TheGuidesTablesSayWhatTheLauncherReads) {
  const std::string guide = ReadSource("package/vornel.html");
  ASSERT_FALSE(guide.empty());
  // The heading is the start marker, so the rows come from the first table that ends after it.
  ExpectTable(FormKeys(),
              HtmlRows(Between(guide, "<h3>セクション <code>[Form]</code>", "</table>")), kJapanese,
              true, "vornel.html [Form]");
  ExpectTable(CommandKeys(),
              HtmlRows(Between(guide, "<h3>セクション <code>[B1]</code>", "</table>")), kJapanese,
              true, "vornel.html [Bn]");
}

TEST(GuideKeysTest, TheEnglishGuidesTablesSayWhatTheLauncherReads) {
  const std::string guide = ReadSource("package/vornel.en.html");
  ASSERT_FALSE(guide.empty());
  ExpectTable(FormKeys(),
              HtmlRows(Between(guide, "<h3>Section <code>[Form]</code>", "</table>")), kEnglish,
              true, "vornel.en.html [Form]");
  ExpectTable(CommandKeys(),
              HtmlRows(Between(guide, "<h3>Section <code>[B1]</code>", "</table>")), kEnglish,
              true, "vornel.en.html [Bn]");
}

// A guide's headings in order: their level, the number a section begins
// with ("3." of "3. ..."), and the code they name.
struct THeading {
  // The heading's wording is left out because it differs between the languages. Level, number and
  // code must be the same in both guides, so these are what is compared.
  std::string Level, Number;
  std::vector<std::string> Code;
  friend bool operator==(const THeading&, const THeading&) = default;
  // GoogleTest prints the headings through this operator when the two lists differ.
  friend std::ostream& operator<<(std::ostream& out, const THeading& heading) {
    out << heading.Level << " " << heading.Number;
    for (const std::string& code : heading.Code)
      out << " <" << code << ">";
    return out;
  }
};

std::vector<THeading> Headings(const std::string& html) {
  std::vector<THeading> headings;
  static const std::regex heading("<(h[1-3])>(.*?)</h[1-3]>"), number("^([0-9]+)\\."),
      code("<code>(.*?)</code>");
  for (std::sregex_iterator it(html.begin(), html.end(), heading), end; it != end; ++it) {
    const std::string text = (*it)[2];
    THeading found{(*it)[1], {}, {}};
    std::smatch match;
    // Only digits at the very start that are followed by a dot count, so "3. ..." gives "3"; any
    // other heading keeps an empty number.
    if (std::regex_search(text, match, number)) found.Number = match[1];
    for (std::sregex_iterator c(text.begin(), text.end(), code); c != end; ++c)
      found.Code.push_back((*c)[1]);
    headings.push_back(found);
  }
  return headings;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

TEST(GuideKeysTest, TheEnglishGuideHasTheJapaneseGuidesSections) {
  const std::string japanese = ReadSource("package/vornel.html");
  const std::string english = ReadSource("package/vornel.en.html");
  ASSERT_FALSE(japanese.empty());
  ASSERT_FALSE(english.empty());
  const std::vector<THeading> headings = Headings(japanese);
  // If the pattern found no heading in either guide, two empty lists would compare equal; the
  // lower bound rules that out.
  EXPECT_GE(headings.size(), 10u) << "the Japanese guide's headings were not found";
  EXPECT_EQ(Headings(english), headings);
  // These counts catch a table, row, example or list item that is present in one guide only, which
  // the headings would not show.
  for (const char* part : {"<table>", "<tr>", "<pre>", "<li>"}) {
    EXPECT_EQ(Count(english, part), Count(japanese, part)) << part;
  }
  EXPECT_NE(english.find("<html lang=\"en\">"), std::string::npos);
}

TEST(GuideKeysTest, TheReadmesTablesSayWhatTheLauncherReads) {
  const std::string readme = ReadSource("README.md");
  ASSERT_FALSE(readme.empty());
  // The table starts after a line break and ends at the blank line before the text on [B1]. The
  // README is in English, so it shares the kind names of the English guide but marks code with
  // backticks.
  ExpectTable(FormKeys(), MarkdownRows(Between(readme, "`[Form]`:\n", "\n\n`[B1]`")), kEnglish,
              false, "README [Form]");
  ExpectTable(CommandKeys(),
              MarkdownRows(Between(readme, "`[B1]` to `[B24]` (button n):", "\n\n*")), kEnglish,
              false, "README [Bn]");
}

} // namespace
