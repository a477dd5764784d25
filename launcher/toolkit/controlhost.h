// What a control needs of the form it is on. The form is one; the controls
// know it only through this, so a control never depends on the form class.
#pragma once

#include <windows.h>

class TControl;
class TDialogButtons;
class TToolTips;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = IDOK;
inline constexpr TModalResult mrCancel = IDCANCEL;
inline constexpr TModalResult mrYes = IDYES;
inline constexpr TModalResult mrNo = IDNO;

class TControlHost {
public:
  // The form's window and every control's on it, made now where not made;
  // throws when the system refuses one.
  virtual HWND EnsureWindow() = 0;
  // A control has joined the form: its window is made at once when the
  // form's exist, else with them.
  virtual void ControlAdded(TControl& control) = 0;
  // A control ID no control of the form has.
  virtual int FreeControlId() noexcept = 0;
  virtual TToolTips& ToolTips() noexcept = 0;
  virtual TDialogButtons& DialogButtons() noexcept = 0;
  virtual void SetModalResult(TModalResult result) noexcept = 0;

protected:
  ~TControlHost() = default;
};
