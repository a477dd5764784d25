// The button settings dialog: caption, position, size, visibility, tool-tip,
// command, parameters, show state, exit flag and question of each of the 24
// entries, and, on the extension that "詳細 >>" opens to the right, the
// targets for 64-bit and ARM64 Windows, the fallback, the working folder, the
// verb and what a missing target does. It is given the entries and edits a
// copy, which it hands back on OK. Each field is bound to its entry's member
// in one table (DeBtn.cpp).
#pragma once

#include "core/menudata.h"
#include "toolkit/toolkit.h"

#include <cstdint>
#include <optional>

class TForm1;

class TForm3 : public TForm {
public:
  // Made after the launcher window, for the program folder it browses from.
  explicit TForm3(const TForm1& launcher);
  ~TForm3() override;

  // Shows the entries; the edited entries on OK, or nothing. A text that the
  // menu file's encoding cannot hold is refused before OK closes the dialog.
  std::optional<TCommands> Edit(const TCommands& commands, TTextEncoding encoding);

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
  TButton BtnMore;
  TGroupBox GroupBox3;
  TLabel Label9;
  TEdit Edit10;
  TButton Button2;
  TLabel Label10;
  TEdit Edit11;
  TButton Button3;
  TLabel Label11;
  TEdit Edit12;
  TButton Button4;
  TLabel Label12;
  TEdit Edit13;
  TButton Button5;
  TLabel Label13;
  TEdit Edit14;
  TRadioGroup RadioGroup2;
  TLabel Label14;
  TEdit Edit15;
  TButton Button6;
  TOpenDialog OpenDialog1;
  // For the working folder and for the button's icon, each setting its own
  // title and filter.
  TOpenDialog OpenDialog2;

  void FormCreate();
  void FormShow();
  // Shows the entry of the selected list line in the fields.
  void UpdateList();
  void ListBox1Click();
  // The caption is never empty, and its list line follows it.
  void Edit1Change();
  void RadioGroup1Click();
  void Button1Click();
  void BitBtn1Click();
  // Opens or closes the extension with the further launch settings.
  void BtnMoreClick();
  // Stores the word of the item chosen, unless the entry's own word already
  // means it.
  void RadioGroup2Click();
  // Browses for a file in the working folder and stores that folder.
  void Button5Click();
  // Browses for the button's icon.
  void Button6Click();

private:
  // Refuses OK while an entry holds a text that the menu file cannot hold:
  // shows that entry and field and says why; true when one did.
  bool RefuseUnstorableEntry();

  // The entry shown in the fields; kept between showings.
  std::int32_t Current = 1;
  // The working copy of the entries being edited.
  TCommands Commands;
  // The encoding of the menu file the entries go to.
  TTextEncoding Encoding = TTextEncoding::ShiftJis;
  // False until the first showing: the numeric fields store nothing before.
  bool Ready = false;
  // The program folder, where browsing starts and relative paths lead.
  TPath Folder;
  // Whether the extension is open; kept between showings.
  bool Extended = false;
};

extern TForm3* Form3;
