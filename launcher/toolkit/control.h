// The controls: the child windows of a form. A form owns its controls as
// members and creates them from a table of rows, one per control, the way a
// form definition holds them:
//
//   const TControlRow rows[] = {
//       {Button1, "Button1", "1", 0, 0, 129, 25, 1001},
//       {Edit6, "Edit6", "", 8, 16, 200, 21, 0, &GroupBox2},
//   };
//   CreateControls(rows);
//
// The windows follow the rule of window.h: a control's window is made with
// its form's (EnsureWindow, the form's Show), in the order of the parents'
// children, so that the windows come out stacked in tab order.
#pragma once

#include "toolkit/controlhost.h"
#include "toolkit/window.h"

#include <cstddef>
#include <string>

struct TControlRow {
  TControl& control; // the form's member; its type is the control's kind
  const char* name;
  const char* caption;
  int left, top, width, height; // pixels, in the parent's client area
  int id = 0;                   // control ID; 0 lets the form choose a free one
  TControl* parent = nullptr;   // a container (group box, panel); null: the form
};

class TControl : public TWindow {
public:
  ~TControl() override;

  // The form's windows, made by the form.
  HWND EnsureWindow() override;
  // Makes the control a child of `parent` (the form for a top-level row) on
  // `host`'s form; the window follows with the form's. A form's
  // CreateControls calls it for each row.
  void Create(TControlHost& host, TWindow& parent, const TControlRow& row);
  int Id() const noexcept { return id_; }
  // The form the control is on, as the control sees it; null before Create.
  TControlHost* Host() const noexcept { return host_; }

  // The control behind a window of the toolkit; null for any other window.
  static TControl* FromHandle(HWND window) noexcept;

  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);
  // The window moved to bounds in its own pixels: for a control that lays
  // out its parts from their windows' sizes.
  void PlaceWindow(const RECT& place);
  RECT DesignBounds() const noexcept override { return kept_.bounds; }

  virtual bool Visible() const noexcept { return kept_.visible; }
  virtual void SetVisible(bool visible);
  virtual bool Enabled() const noexcept { return kept_.enabled; }
  virtual void SetEnabled(bool enabled);

  int Tag() const noexcept { return kept_.tag; }
  void SetTag(int tag) noexcept { kept_.tag = tag; }

  // The tool-tip text; an empty hint shows no tool-tip.
  const std::string& Hint() const noexcept { return kept_.hint; }
  void SetHint(std::string hint);
  bool ShowHint() const noexcept { return kept_.showHint; }
  void SetShowHint(bool show);

  // Position in the parent's tab list (the controls that can take the focus,
  // in the order Tab visits them). Assigning v removes the control from the
  // list and inserts it at index v, clamped to 0 .. count - 1; the keyboard
  // follows at once. -1 for a control outside any tab list.
  int TabOrder() const noexcept;
  void SetTabOrder(int order);
  // Whether the control takes part in tab lists (labels and pictures do not).
  bool IsInTabList() const noexcept { return InTabList(); }

  // A text that must show whole on one line: from the form's font, the font
  // shrinks, a pixel of height at a time, until the text is no wider than
  // `room` design pixels. Any font of about the designed width then keeps the
  // text within the designed bounds.
  void FitTextToWidth(int room);
  // The same for a room measured on the screen, in its pixels: scaled back
  // to design pixels it could come out a pixel off.
  void FitTextToScreenWidth(int screenRoom);

  // Makes the form's windows first when needed.
  void SetFocus();

protected:
  TControl();

  struct TCreateParams {
    const wchar_t* className; // a system class, or the toolkit's own (ownClass)
    DWORD style;              // WS_CHILD and WS_VISIBLE are added
    DWORD exStyle;
    bool ownClass; // registered by the toolkit, drawn by the object
  };
  virtual TCreateParams CreateParams() const = 0;
  // Runs after the window exists and has its font: sub-windows, and the
  // kind's own kept properties given to the window.
  virtual void CreateWnd() {}
  // Whether Tab can reach the control (labels and pictures are not listed).
  virtual bool InTabList() const noexcept { return true; }
  // Its parent's window first.
  void MakeOwnWindow() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  // The form makes its controls' windows one by one.
  friend class TForm;

  void ApplyHint();
  // The window moved to `place`, in its pixels.
  void ApplyPlace(const RECT& place);
  // Stacks the window right after the nearest sibling before it that has
  // one (at the top without one).
  void TakeStackPlace();
  TControl* MadeSiblingBefore() noexcept;
  bool MadeSiblingAfter() noexcept;

  // The properties, window or not; the window is made from them.
  struct TKept {
    RECT bounds{}; // design pixels, in the parent's client area
    bool visible = true;
    bool enabled = true;
    int tag = 0;
    std::string hint;
    bool showHint = true;
  } kept_;
  bool hintShown_ = false; // has a hint to show: a tool once the window is made
  int id_ = 0;
  TControlHost* host_ = nullptr;
};

// The first control inside `window` (children before their own children's
// later siblings, each in tab order) for which `match` holds; null if none.
// `match` may add controls meanwhile.
template <class Match> TControl* FindControl(const TWindow& window, Match&& match) {
  // By index: making a control's window may add controls of its own.
  for (std::size_t i = 0; i < window.Children().size(); ++i) {
    // A window's children are controls: only a control joins a parent.
    auto& control = static_cast<TControl&>(*window.Children()[i]);
    if (match(control)) return &control;
    if (TControl* inside = FindControl(control, match)) return inside;
  }
  return nullptr;
}

template <class Visit> void ForEachControl(const TWindow& window, Visit&& visit) {
  FindControl(window, [&visit](TControl& control) {
    visit(control);
    return false;
  });
}
