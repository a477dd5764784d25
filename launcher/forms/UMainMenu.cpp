// The launcher window's pop-up editors: each dialog is given the part of the
// menu it edits, and what it hands back on OK is applied.
#include "forms/UMain.h"

#include "core/tabordlist.h"
#include "forms/DeBtn.h"
#include "forms/Deform.h"
#include "forms/UAbout.h"
#include "forms/UTabord.h"

#include <array>
#include <string>
#include <string_view>

void TForm1::mnuFormClick() {
  if (!Dialogs.Design) return;
  const auto edited = Dialogs.Design->Edit(Model());
  if (!edited) return;
  ApplyModel(*edited);
  // The picture may have moved.
  Invalidate();
}

void TForm1::mnuButtonClick() {
  if (!Dialogs.Buttons) return;
  const auto edited = Dialogs.Buttons->Edit(Commands, FileEncoding);
  if (!edited) return;
  TMenuModel model = Model();
  model.Commands = *edited;
  ApplyModel(model);
}

// The list's order goes back to the buttons as moves made one after another,
// so that buttons sharing a caption end where the last of its lines puts
// them; each entry keeps the place its last move gave.
void TForm1::mnuTabClick() {
  if (!Dialogs.TabOrder) return;
  std::array<std::string, kCommandCount> captions;
  std::array<TTabButton, kCommandCount> buttons;
  std::array<std::string_view, kCommandCount> views;
  for (int n = 1; n <= kCommandCount; ++n) {
    captions[n - 1] = Buttons[n]->Caption();
    views[n - 1] = captions[n - 1];
    buttons[n - 1] = {Buttons[n]->TabOrder(), captions[n - 1]};
  }
  const auto lines = Dialogs.TabOrder->Edit(buttons);
  if (!lines) return;
  for (const TTabMove& move : TabMovesFromList(*lines, views)) {
    Buttons[move.Button]->SetTabOrder(move.Position);
    Commands[move.Button].TabOrder = move.Position;
  }
}

void TForm1::About1Click() {
  if (Dialogs.About) Dialogs.About->ShowModal();
}
