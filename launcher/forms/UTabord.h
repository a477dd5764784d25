// The tab order dialog: lists the launcher's button captions in their tab
// order and lets the author move lines up and down. The launcher applies the
// list on OK, matching the lines back to its buttons by caption.
#pragma once

#include "toolkit/toolkit.h"

class TTabOrdDlg : public TForm {
public:
  TTabOrdDlg();
  ~TTabOrdDlg() override;

  TListBox ListBox1;
  TSpeedButton SBUp;
  TSpeedButton SBDown;
  TButton OKBtn;
  TButton CancelBtn;

  void FormShow();
  void SBUpClick();
  void SBDownClick();
};

extern TTabOrdDlg* TabOrdDlg;
