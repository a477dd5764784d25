// The button settings dialog: caption, position, size, visibility, tool-tip,
// command, parameters, show state, exit flag and question of each of the 24
// entries. It edits a working copy; the launcher takes the copy back only
// after OK.
#pragma once

#include "core/menudata.h"
#include "toolkit/toolkit.h"

#include <cstdint>

class TForm1;

class TForm3 : public TForm {
public:
  // Made after the launcher window, whose pop-up item it wires to itself.
  explicit TForm3(TForm1& launcher);

  TListBox ListBox1;
  TGroupBox GroupBox2;
  TEdit Edit6;
  TButton Button1;
  TLabel Label6;
  TEdit Edit7;
  TCheckBox CBExit;
  TCheckBox CBMsg;
  TLabel Label8;
  TEdit Edit9;
  TRadioGroup RadioGroup1;
  TGroupBox GroupBox1;
  TLabel Label1;
  TEdit Edit1;
  TLabel Label2;
  TEdit Edit2;
  TUpDown UpDown2;
  TLabel Label3;
  TEdit Edit3;
  TUpDown UpDown3;
  TLabel Label4;
  TEdit Edit4;
  TUpDown UpDown4;
  TLabel Label5;
  TEdit Edit5;
  TUpDown UpDown5;
  TCheckBox CBShow;
  TLabel Label7;
  TEdit Edit8;
  TBitBtn BitBtn1;
  TBitBtn BitBtn2;
  TOpenDialog OpenDialog1;

  void FormCreate();
  void FormShow();
  // Shows the entry of the selected list line in the fields.
  void UpdateList();
  void ListBox1Click();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();
  void Edit6Change();
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();
  void CBShowClick();
  void CBExitClick();
  void CBMsgClick();
  void RadioGroup1Click();
  void Button1Click();
  void BitBtn1Click();

private:
  friend class TForm1;

  // Refuses OK while an entry holds a text that the menu file cannot hold:
  // shows that entry and field and says why; true when one did.
  bool RefuseUnstorableEntry();
  // Stores a numeric field into one of the entry's numbers, once shown.
  void StoreNumber(const TEdit& field, std::int32_t TCommand::*number);

  // The entry shown in the fields; kept between showings.
  std::int32_t Current = 1;
  // The working copy of the launcher's entries.
  TCommands Commands;
  // False until the first showing: the numeric fields store nothing before.
  bool Ready = false;

  // The launcher window this dialog edits; it outlives the dialog.
  TForm1& Launcher;
};

extern TForm3* Form3;
