// Forms: the top-level windows. A form class derives from TForm, declares its
// controls as members and creates them in its constructor from its table; a
// dialog names the form that owns it:
//
//   TForm2::TForm2(TForm1& launcher) : TForm(kDesign, &launcher) {
//     const TControlRow rows[] = {{Button1, "Button1", "1", 0, 0, 129, 25, 1001}};
//     CreateControls(rows);
//     Button1.OnClick = [this] { Button1Click(); };
//     OnCreate = [this] { FormCreate(); };
//     DoCreate();
//   }
#pragma once

#include "toolkit/application.h"
#include "toolkit/control.h"
#include "toolkit/controlhost.h"
#include "toolkit/dialogbuttons.h"
#include "toolkit/menus.h"
#include "toolkit/tooltips.h"
#include "toolkit/window.h"

#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <vector>

enum TFormBorderStyle { bsNone, bsSingle, bsDialog };
enum TPosition { poDesigned, poScreenCenter };
enum TCloseAction { caNone, caHide };

struct TFontDesign {
  const char* name;
  int height; // pixels, negative: character height
  int charset;
  TColor color = clWindowText;
  bool bold = false;
  bool italic = false;
};

// What a form definition says about the form itself.
struct TFormDesign {
  const char* className; // the window class: the form's C++ class name
  const char* caption;
  int left, top; // used with poDesigned only
  int clientWidth, clientHeight;
  TFormBorderStyle borderStyle;
  TPosition position;
  TColor color;
  TFontDesign font;
  bool minimizeBox = false; // besides the system menu and its close box
};

class TForm : public TControlHost {
public:
  // An owned form (a dialog) stays above its owner, and its window waits
  // until it is first needed, at the latest until the message loop is idle;
  // a form without an owner makes its window at once.
  explicit TForm(const TFormDesign& design, const TForm* owner = nullptr);
  ~TForm() override;

  // The form as the application runs it.
  TLoopForm& Loop() noexcept { return loop_; }

  std::function<void()> OnCreate;
  std::function<void()> OnDestroy;
  std::function<void()> OnShow;
  std::function<void()> OnHide;
  std::function<void()> OnPaint;
  std::function<void(TCloseAction&)> OnClose;

  // A set size is taken exactly, with or without a frame: also narrower than
  // the caption's buttons or larger than the screen. Kept until the window
  // is made; then the window's own.
  int ClientWidth() const noexcept;
  int ClientHeight() const noexcept;
  // Both in one move of the window.
  void SetClientSize(int width, int height);

  int Dpi() const noexcept override { return dpi_; }
  // The window's outer bounds: the system places a top-level window too
  // (centring, a move to a monitor of another DPI).
  RECT DesignBounds() const noexcept override;
  // Read from the window once made: the system shows, hides and disables a
  // top-level window too (a message box disables its owner).
  bool Visible() const noexcept;
  bool Enabled() const noexcept;

  // Makes the form's window and those of all its controls not made yet,
  // parents before children and siblings in tab order, so that the windows
  // are stacked so; returns the form's.
  HWND EnsureWindow() override;
  // The idle loop's step: makes the form's window or the first control's
  // not made yet; false when all are made.
  bool MakeNextWindow();

  // A change rebuilds the frame and keeps the window's outer size, so the
  // client area grows or shrinks; setting the current style does nothing.
  TFormBorderStyle BorderStyle() const noexcept { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TPosition Position() const noexcept { return position_; }
  void SetPosition(TPosition position) noexcept { position_ = position; }

  // While the system's high contrast is on, the background is the system's
  // window colour instead of Color(), which stays as it is; switching high
  // contrast while the form is open repaints it.
  void SetFollowsHighContrast(bool follows);

  // The window's icon, shown at once when it changes; while empty the
  // application's icon is shown.
  TIcon& Icon() noexcept { return icon_; }

  TPopupMenu* PopupMenu() const noexcept { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu) noexcept { popupMenu_ = menu; }

  // Valid while OnPaint runs: the client area, clipped.
  TCanvas& Canvas();

  // Showing makes the windows and runs OnShow first; hiding runs OnHide. The
  // first showing with poScreenCenter centres the window on the screen.
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // Shows the form modally: the other forms are disabled and a nested loop
  // runs until ModalResult is set (a button's ModalResult, Enter on the
  // default button, Esc or the close box for Cancel). The owner is active
  // again and OnHide has run when this returns.
  TModalResult ShowModal();
  bool Modal() const noexcept { return modal_; }
  TModalResult ModalResult() const noexcept { return modalResult_; }
  void SetModalResult(TModalResult result) noexcept override { modalResult_ = result; }

  // Runs OnClose; unless it sets caNone the form hides (a modal form ends
  // with Cancel unless a result is set) and closing the main form ends the
  // program. An exception from OnClose leaves the form open.
  void Close();

  // Runs OnCreate inside the error guard; a form's constructor calls it last.
  void DoCreate() noexcept;
  // Runs OnDestroy inside the error guard; the application calls it before
  // it destroys the forms it owns.
  void DoDestroy() noexcept;

  // The control with this ID anywhere on the form, or null.
  TControl* ControlById(int id) const noexcept;

  // The buttons that Enter and Esc press (TButton::SetDefault, SetCancel).
  TDialogButtons& DialogButtons() noexcept override { return dialogButtons_; }
  // The tool-tips of the controls' hints.
  TToolTips& ToolTips() noexcept override { return toolTips_; }

protected:
  void CreateControls(std::span<const TControlRow> rows);

  void MakeOwnWindow() override;
  TColor PaintedColor() const noexcept override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FontChanged() override;

private:
  // What the controls and the application ask of the form.
  void ControlAdded(TControl& control) override;
  int FreeControlId() noexcept override;
  // The form as the application sees it.
  class TLoop final : public TLoopForm {
  public:
    explicit TLoop(TForm& form) noexcept : form_(form) {}
    HWND LoopWindow() const noexcept override { return form_.Window(); }
    void ShowAsMain() override { form_.Show(); }
    bool MakeNextWindow() override { return form_.MakeNextWindow(); }
    void ProgramIconChanged() override;
    void DoDestroy() noexcept override { form_.DoDestroy(); }

  private:
    TForm& form_;
  } loop_{*this};

  // Gives the window the form's icon, or the application's while it has none.
  void ShowIcon();
  // WM_COMMAND: a control's notification reflected to it, or a key of the
  // dialog manager.
  void Command(int id, int code, HWND control);

  // WM_DPICHANGED: the window and its controls laid out again at `dpi`, the
  // window placed at the system's suggested rectangle.
  void DpiChanged(int dpi, const RECT& suggested);
  // WM_SETTINGCHANGE, WM_SYSCOLORCHANGE: high contrast asked again, and
  // everything painted again in the colours it gives.
  void SystemColorsChanged();
  // Runs OnPaint on the device context; what it threw, for after the paint.
  std::exception_ptr PaintOn(HDC dc);
  void Paint();
  void PlaceOnScreen();
  void ContextMenu(LPARAM lParam);

  // What the form's own window is made from, and its kept size and place.
  struct TPendingWindow {
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND owner = nullptr; // given, never guessed
    int clientWidth = 0;
    int clientHeight = 0;
    int left = 0;
    int top = 0;
  } pending_;
  TFormBorderStyle borderStyle_;
  TPosition position_;
  bool minimizeBox_;
  bool placed_ = false;
  bool followsHighContrast_ = false;
  bool highContrast_ = false; // as last asked, while followed
  bool modal_ = false;
  TModalResult modalResult_ = mrNone;
  TIcon icon_;
  TIconHandle bigIcon_, smallIcon_; // the shown icon at the sizes of the DPI
  TPopupMenu* popupMenu_ = nullptr;
  std::optional<TCanvas> canvas_;
  bool controlsMade_ = false;
  int nextId_ = 0x4000;
  TDialogButtons dialogButtons_;
  TToolTips toolTips_{*this};
  HWND lastFocus_ = nullptr;
  int dpi_ = 96; // the DPI of the form's monitor
};
