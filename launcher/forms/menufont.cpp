#include "forms/menufont.h"

TMenuFont MenuFontOf(const TFont& font, TTextEncoding encoding) {
  TMenuFont menuFont;
  menuFont.SetName(font.Name(), encoding);
  menuFont.SetSize(font.Size());
  menuFont.SetCharset(font.Charset());
  menuFont.SetBold(font.Bold());
  menuFont.SetItalic(font.Italic());
  return menuFont;
}

void ApplyMenuFont(TFont& font, const TMenuFont& menuFont) {
  if (font.Name() != menuFont.Name()) font.SetName(menuFont.Name());
  if (font.Size() != menuFont.Size()) font.SetSize(menuFont.Size());
  if (font.Charset() != menuFont.Charset()) font.SetCharset(menuFont.Charset());
  if (font.Bold() != menuFont.Bold()) font.SetBold(menuFont.Bold());
  if (font.Italic() != menuFont.Italic()) font.SetItalic(menuFont.Italic());
}

TFont ScreenFontOf(const TMenuFont& menuFont) {
  TFont font;
  font.SetName(kDesignFontName);
  font.SetHeight(kDesignFontHeight);
  font.SetCharset(kDesignFontCharset);
  ApplyMenuFont(font, menuFont);
  return font;
}
