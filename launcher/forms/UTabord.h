// The tab order dialog: lists the launcher's button captions in their tab
// order and lets the author move lines up and down. It hands back the lines
// on OK; the launcher matches them back to its buttons by caption.
#pragma once

#include "core/tabordlist.h"
#include "toolkit/toolkit.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class TForm1;

class TTabOrdDlg : public TForm {
public:
  // Made after the launcher window, which it edits for.
  explicit TTabOrdDlg(const TForm1& launcher);
  ~TTabOrdDlg() override;

  // Shows the buttons' captions in their tab order; the lines in the order
  // the author left them on OK, or nothing.
  std::optional<std::vector<std::string>> Edit(std::span<const TTabButton> buttons);

  TListBox ListBox1;
  TSpeedButton SBUp;
  TSpeedButton SBDown;
  TButton OKBtn;
  TButton CancelBtn;

  void FormShow();
  void SBUpClick();
  void SBDownClick();

private:
  // The lines the next showing lists.
  std::vector<std::string> Lines;
};

extern TTabOrdDlg* TabOrdDlg;
