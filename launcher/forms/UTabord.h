// The tab order dialog: lists the launcher's button captions in their tab
// order and lets the author move lines up and down. The launcher applies the
// list on OK, matching the lines back to its buttons by caption.
#pragma once

#include "toolkit/toolkit.h"

class TForm1;

class TTabOrdDlg : public TForm {
public:
  // Made after the launcher window, whose pop-up item it wires to itself.
  explicit TTabOrdDlg(TForm1& launcher);
  ~TTabOrdDlg() override;

  TListBox ListBox1;
  TSpeedButton SBUp;
  TSpeedButton SBDown;
  TButton OKBtn;
  TButton CancelBtn;

  void FormShow();
  void SBUpClick();
  void SBDownClick();

private:
  // The launcher window this dialog edits; it outlives the dialog.
  TForm1& Launcher;
};

extern TTabOrdDlg* TabOrdDlg;
