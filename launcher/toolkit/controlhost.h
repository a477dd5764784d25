// What a control needs of the form it is on: a window that holds the
// controls' shared services. The form is one; the controls know it only
// through this, so a control never depends on the form class.
#pragma once

#include "toolkit/window.h"

class TControl;
class TDialogButtons;
class TToolTips;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = IDOK;
inline constexpr TModalResult mrCancel = IDCANCEL;
inline constexpr TModalResult mrYes = IDYES;
inline constexpr TModalResult mrNo = IDNO;

class TControlHost : public TWindow {
public:
  // A control has joined the form: its window is made at once when the
  // form's exist, else with them.
  virtual void ControlAdded(TControl& control) = 0;
  // A control ID no control of the form has.
  virtual int FreeControlId() noexcept = 0;
  virtual TToolTips& ToolTips() noexcept = 0;
  virtual TDialogButtons& DialogButtons() noexcept = 0;
  virtual void SetModalResult(TModalResult result) noexcept = 0;

protected:
  TControlHost() = default;
};
