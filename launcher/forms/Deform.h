// The window design dialog: title, frame, icon, client size, colour,
// background picture and its position, and the buttons' font of the launcher
// window. It is given the menu and hands back the menu with these values
// edited on OK; the launcher applies it.
#pragma once

#include "core/menudata.h"
#include "toolkit/toolkit.h"
#include "toolkit/colordialog.h"
#include "toolkit/fontdialog.h"

#include <optional>
#include <string>

class TForm1;

class TForm2 : public TForm {
public:
  // Made after the launcher window, for the program folder it browses from.
  explicit TForm2(const TForm1& launcher);
  ~TForm2() override;

  // Shows the window's values of the menu; the menu with the values
  // collected on OK, or nothing (Cancel, or a field that held no integer).
  std::optional<TMenuModel> Edit(const TMenuModel& menu);

  TLabel Label1;
  TEdit Edit1;
  TCheckBox CheckBox1;
  TLabel Label9;
  TEdit Edit8;
  TButton Button4;
  TLabel Label2;
  TEdit Edit2;
  TLabel Label3;
  TEdit Edit3;
  TLabel Label4;
  TEdit Edit4;
  TButton Button1;
  TLabel Label5;
  TEdit Edit5;
  TButton Button2;
  TUpDown UpDown1;
  TUpDown UpDown2;
  TLabel Label6;
  TLabel Label7;
  TEdit Edit6;
  TLabel Label8;
  TEdit Edit7;
  TUpDown UpDown3;
  TUpDown UpDown4;
  TBitBtn BitBtn1;
  TBitBtn BitBtn2;
  TButton Button3;
  TColorDialog ColorDialog1;
  TOpenDialog OpenDialog1;
  TOpenDialog OpenDialog2;
  TFontDialog FontDialog1;

  void FormCreate();
  void FormShow();
  void FormHide();
  void FormDestroy();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void BitBtn1Click();

private:
  void Browse(TOpenDialog& dialog, TEdit& field, std::string_view name);
  void ShowColor(TColor color);

  std::optional<TFont> ButtonFont;
  // What the last closing collected from the fields.
  TMenuModel Edited;
  // Whether the last closing collected every field: a field that held no
  // integer leaves the values half collected, and none is handed back.
  bool Collected = false;

  // The menu being edited: the values shown and the encoding they must fit.
  TMenuModel Menu;
  // The program folder, where browsing starts and relative paths lead.
  TPath Folder;
};

extern TForm2* Form2;
