// The window design dialog: title, frame, icon, client size, colour,
// background picture and its position, and the buttons' font of the launcher
// window. Shown modally from the launcher's pop-up menu; the launcher applies
// what it collected only after OK.
#pragma once

#include "toolkit/toolkit.h"
#include "toolkit/colordialog.h"
#include "toolkit/fontdialog.h"

#include <cstdint>
#include <optional>
#include <string>

class TForm1;

class TForm2 : public TForm {
public:
  // Made after the launcher window, whose pop-up item it wires to itself.
  explicit TForm2(TForm1& launcher);
  ~TForm2() override;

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
  friend class TForm1;

  void Browse(TOpenDialog& dialog, TEdit& field, std::string_view name);
  void ShowColor(TColor color);

  std::optional<TFont> ButtonFont;
  std::string TitleText;
  std::string IconFile;
  std::int32_t FormWidth = 0;
  std::int32_t FormHeight = 0;
  TColor FormColor = 0;
  std::int32_t ImageLeft = 0;
  std::int32_t ImageTop = 0;
  bool HideBar = false;
  // Whether the last closing collected every field: a field that held no
  // integer leaves the values half collected, and the launcher applies none.
  bool Collected = false;

  // The launcher window this dialog edits; it outlives the dialog.
  TForm1& Launcher;
};

extern TForm2* Form2;
