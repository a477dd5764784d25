// Texts cross into the screen as code page 932 whatever the locale: this
// test program runs under a Japanese locale and under one whose code page
// is not 932.
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

namespace {

struct TTextCase {
  const char* bytes; // code page 932
  const wchar_t* wide;
};

// Half-width katakana, a trail byte that is "\" (0x5C), symbols whose
// mapping differs between code page 932 and other Shift-JIS tables.
const TTextCase kTexts[] = {
    {"\x8F\x49\x97\xB9(&X)", L"\u7D42\u4E86(&X)"},
    {"\xCC\xAB\xB0\xD1\x82\xCC\xC3\xDE\xBB\xDE\xB2\xDD ...",
     L"\uFF8C\uFF6B\uFF70\uFF91\u306E\uFF83\uFF9E\uFF7B\uFF9E\uFF72\uFF9D ..."},
    {"\x95\x5C\x8E\xA6\x82\xB7\x82\xE9", L"\u8868\u793A\u3059\u308B"},
    {"\x81\x60\x81\x61\x81\x7C", L"\uFF5E\u2225\uFF0D"},
    {"Tavrelix", L"Tavrelix"},
    {"", L""},
};

TEST(CodePage932, RunsUnderTheLocaleItWasStartedWith) {
  wchar_t lang[64] = {};
  GetEnvironmentVariableW(L"LANG", lang, 64);
  if (std::wstring_view(lang).starts_with(L"ja"))
    EXPECT_EQ(GetACP(), 932u);
  else
    EXPECT_NE(GetACP(), 932u) << "the non-Japanese run would test nothing";
}

TEST(CodePage932, WidenAndNarrowRoundTrip) {
  for (const TTextCase& text : kTexts) {
    EXPECT_EQ(Widen(text.bytes), text.wide) << text.bytes;
    EXPECT_EQ(Narrow(text.wide), text.bytes);
  }
}

TEST(CodePage932, CaptionsReachTheScreenAsUtf16) {
  struct TCaptionForm : TForm {
    TButton Button1;
    TCaptionForm() : TForm(kTestDesign) {
      const TControlRow rows[] = {{Button1, "Button1", "1", 0, 0, 129, 25, 1001}};
      CreateControls(rows);
    }
  } form;
  for (const TTextCase& text : kTexts) {
    for (TControl* control :
         {static_cast<TControl*>(&form), static_cast<TControl*>(&form.Button1)}) {
      ASSERT_TRUE(control->SetCaption(text.bytes));
      EXPECT_EQ(WindowText(control->Handle()), text.wide) << control->Name();
      EXPECT_EQ(control->Caption(), text.bytes) << control->Name();
    }
  }
  PumpMessages();
}

TEST(CodePage932, PathsFromTextsKeepJapaneseNames) {
  for (const TTextCase& text : kTexts) {
    const std::filesystem::path path = TextToPath(text.bytes).native();
    EXPECT_EQ(path.native(), text.wide);
    EXPECT_EQ(PathToText(path), text.bytes);
  }
}

} // namespace
