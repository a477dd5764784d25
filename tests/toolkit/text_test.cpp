// Texts are UTF-8 inside and reach the screen as UTF-16 whatever the locale:
// this test program runs under the Japanese locale and under one whose code
// page is not 932, and nothing it sees may depend on which.
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct TTextCase {
  const char* Name;
  const char* Utf8;
  const wchar_t* Wide;
  const char* Cp932; // its Shift-JIS bytes, or null for a text code page 932 cannot hold
};

const TTextCase kTexts[] = {
    {"menu item", "終了(&X)", L"\u7D42\u4E86(&X)", "\x8F\x49\x97\xB9(&X)"},
    {"half-width katakana", "ﾌｫｰﾑのﾃﾞｻﾞｲﾝ ...",
     L"\uFF8C\uFF6B\uFF70\uFF91\u306E\uFF83\uFF9E\uFF7B\uFF9E\uFF72\uFF9D ...",
     "\xCC\xAB\xB0\xD1\x82\xCC\xC3\xDE\xBB\xDE\xB2\xDD ..."},
    // The second byte of "表" is "\" (0x5C).
    {"trail byte 5C", "表示する", L"\u8868\u793A\u3059\u308B", "\x95\x5C\x8E\xA6\x82\xB7\x82\xE9"},
    // What Windows' table gives for 81 60, 81 61, 81 7C; other Shift-JIS
    // tables give the wave dash, the double vertical line and the minus sign.
    {"Windows' own symbols", "～∥－", L"\uFF5E\u2225\uFF0D", "\x81\x60\x81\x61\x81\x7C"},
    {"ASCII", "Tavrelix", L"Tavrelix", "Tavrelix"},
    {"Latin", "Café ✓", L"Caf\u00E9 \u2713", nullptr},
    {"Korean", "메뉴", L"\uBA54\uB274", nullptr},
    {"simplified Chinese", "简体中文", L"\u7B80\u4F53\u4E2D\u6587", nullptr},
    {"beyond the BMP", "Menu 😀", L"Menu \xD83D\xDE00", nullptr},
    // An unpaired surrogate keeps its three-byte form in UTF-8, so that a
    // window's text read back and set again is the same text.
    {"unpaired high surrogate", "a\xED\xA0\x80z", L"a\xD800z", nullptr},
    {"unpaired low surrogate at the end", "a\xED\xB0\x80", L"a\xDC00", nullptr},
    {"empty", "", L"", ""},
};

TEST(Texts, RunUnderTheLocaleTheProgramWasStartedWith) {
  wchar_t lang[64] = {};
  GetEnvironmentVariableW(L"LANG", lang, 64);
  if (std::wstring_view(lang).starts_with(L"ja"))
    EXPECT_EQ(GetACP(), 932u);
  else
    EXPECT_NE(GetACP(), 932u) << "the non-Japanese run would test nothing";
}

// The cases are what they say: the Japanese ones are Windows' characters for
// their Shift-JIS bytes, the others have no place in code page 932.
TEST(Texts, CasesAreInsideOrOutsideCodePage932) {
  for (const TTextCase& text : kTexts) {
    const TCp932Result bytes = Utf8ToCp932(text.Utf8);
    if (text.Cp932) {
      EXPECT_FALSE(bytes.Refused) << text.Name;
      EXPECT_EQ(bytes.Bytes, text.Cp932) << text.Name;
      EXPECT_EQ(Cp932ToUtf8(text.Cp932), text.Utf8) << text.Name;
    } else {
      EXPECT_TRUE(bytes.Refused) << text.Name;
    }
  }
}

TEST(Texts, WidenAndNarrowRoundTrip) {
  for (const TTextCase& text : kTexts) {
    EXPECT_EQ(Widen(text.Utf8), text.Wide) << text.Name;
    EXPECT_EQ(Narrow(text.Wide), text.Utf8) << text.Name;
    EXPECT_EQ(Widen(Narrow(text.Wide)), text.Wide) << text.Name;
  }
}

// Shift-JIS bytes that leak into the UTF-8 side show as replacement
// characters, never as the system code page's reading of them.
TEST(Texts, BytesThatAreNoUtf8ShowAsReplacementCharacters) {
  EXPECT_EQ(Widen("\x8F\x49\x97\xB9"), L"\uFFFDI\uFFFD\uFFFD");
  EXPECT_EQ(Widen("a\xFF"), L"a\uFFFD");
}

TEST(Texts, CaptionsReachTheScreenAsUtf16) {
  struct TCaptionForm : TForm {
    TButton Button1;
    TCaptionForm() : TForm(kTestDesign) {
      const TControlRow rows[] = {{Button1, "Button1", "1", 0, 0, 129, 25, 1001}};
      CreateControls(rows);
    }
  } form;
  for (TWindow* control : {static_cast<TWindow*>(&form), static_cast<TWindow*>(&form.Button1)}) {
    for (const TTextCase& text : kTexts) {
      control->SetCaption(text.Utf8);
      EXPECT_EQ(WindowText(control->EnsureWindow()), text.Wide)
          << control->Name() << ": " << text.Name;
      EXPECT_EQ(control->Caption(), text.Utf8) << control->Name() << ": " << text.Name;
    }
    control->SetCaption("\x8F\x49\x97\xB9");
    EXPECT_EQ(WindowText(control->EnsureWindow()), L"\uFFFDI\uFFFD\uFFFD") << control->Name();
  }
  PumpMessages();
}

TEST(Texts, PathsFromTextsKeepEveryCharacter) {
  for (const TTextCase& text : kTexts) {
    const TPath path = TextToPath(text.Utf8);
    EXPECT_EQ(path.native(), text.Wide) << text.Name;
    EXPECT_EQ(PathToText(path), text.Utf8) << text.Name;
  }
}

// A file named by a text is found again under that name. Not for the empty
// name, nor for unpaired surrogates, which Wine's file names on Linux (UTF-8)
// cannot hold.
TEST(Texts, FilesNamedByTextsAreListedByTheirNames) {
  const TTempDir folder;
  const TPath root = folder.Path();
  std::set<std::string> made;
  for (const TTextCase& text : kTexts) {
    if (*text.Utf8 == '\0' || !IsValidUtf8(text.Utf8)) continue;
    // Windows drops dots and blanks at the end of a name.
    const std::string name = std::string(text.Utf8) + ".txt";
    const THandle file(CreateFileW((root / TextToPath(name).native()).c_str(), GENERIC_WRITE, 0,
                                   nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file) << text.Name;
    made.insert(name);
  }
  std::set<std::string> listed;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((root / L"*.txt").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  do {
    listed.insert(PathToText(TPath(found.cFileName)));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  EXPECT_EQ(listed, made);
}

} // namespace
