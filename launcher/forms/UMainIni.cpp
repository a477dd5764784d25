// The launcher window's load and save: the menu model is gathered from the
// window, filled or written by the menu data core, and put back.
#include "forms/UMain.h"

namespace {

TMenuFont MenuFontOf(const TFont& font, TTextEncoding encoding) {
  TMenuFont menuFont;
  menuFont.SetName(font.Name(), encoding);
  menuFont.SetSize(font.Size());
  menuFont.SetCharset(font.Charset());
  menuFont.SetBold(font.Bold());
  menuFont.SetItalic(font.Italic());
  return menuFont;
}

// Only what differs is set, so an unchanged size keeps the design's exact
// character height.
void ApplyMenuFont(TFont& font, const TMenuFont& menuFont) {
  if (font.Name() != menuFont.Name()) font.SetName(menuFont.Name());
  if (font.Size() != menuFont.Size()) font.SetSize(menuFont.Size());
  if (font.Charset() != menuFont.Charset()) font.SetCharset(menuFont.Charset());
  if (font.Bold() != menuFont.Bold()) font.SetBold(menuFont.Bold());
  if (font.Italic() != menuFont.Italic()) font.SetItalic(menuFont.Italic());
}

} // namespace

TMenuModel TForm1::Model() const {
  TMenuModel model;
  model.Title = Caption();
  model.ClientWidth = ClientWidth();
  model.ClientHeight = ClientHeight();
  model.Color = Color();
  model.ImageFile = ImageFile;
  model.ImageLeft = ImageLeft;
  model.ImageTop = ImageTop;
  model.HideBar = HideBar;
  model.IconFile = IconFile;
  model.Font = MenuFontOf(Font(), FileEncoding);
  model.EditingEnabled = PopupMenu1.AutoPopup();
  model.Commands = Commands;
  model.FileEncoding = FileEncoding;
  return model;
}

void TForm1::ApplyModel(const TMenuModel& model) {
  SetCaption(model.Title);
  SetClientSize(model.ClientWidth, model.ClientHeight);
  SetColor(model.Color);
  ImageFile = model.ImageFile;
  ImageLeft = model.ImageLeft;
  ImageTop = model.ImageTop;
  HideBar = model.HideBar;
  IconFile = model.IconFile;
  ApplyMenuFont(Font(), model.Font);
  PopupMenu1.SetAutoPopup(model.EditingEnabled);
  Commands = model.Commands;
  FileEncoding = model.FileEncoding;
}

void TForm1::ReadIniFile() {
  TMenuModel model = Model();
  ::ReadIniFile(model, *IniFile, Application.Title());
  ApplyModel(model);
}

void TForm1::WriteIniFile() {
  ::WriteIniFile(Model(), *IniFile);
}
