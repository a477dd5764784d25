// The launcher window's menu model: gathered from the window, applied to it,
// and between the two the load and the save of the menu data core.
#include "forms/UMain.h"
#include "core/menufile.h"

#include "forms/menufont.h"
#include "forms/unstorable.h"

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
  SetButton();
  SetBkImage();
}

void TForm1::ReadIniFile() {
  TMenuModel model = Model();
  ::ReadIniFile(model, *IniFile, Application.Title());
  ApplyModel(model);
}

void TForm1::WriteIniFile() {
  try {
    ::WriteIniFile(Model(), *IniFile);
  } catch (const TMenuTextError& error) {
    // The core tells what it could not write; the error box shows the words.
    throw TError(MenuTextErrorMessage(error));
  }
}
