// The base of every window the toolkit makes: forms and their controls.
//
// A form owns its controls as members and creates them from a table of rows,
// one per control, the way a form definition holds them:
//
//   const TControlRow rows[] = {
//       {Button1, "Button1", "1", 0, 0, 129, 25, 1001},
//       {Edit6, "Edit6", "", 8, 16, 200, 21, 0, &GroupBox2},
//   };
//   CreateControls(rows);
//
// The object always holds the control's properties; its window is made from
// them when it is first needed (MakeWindow, or Handle for the whole form) and
// follows every later change. A setter keeps the new value and passes that one
// change on through Apply, which does nothing while there is no window, so a
// property has one way in whether the window exists or not. No getter makes a
// window. A form makes the windows of all its controls at once, in the order
// of its list (the rows' order, as tab orders have moved them).
//
// Every message reaches the object through one dispatch point that catches
// all exceptions and shows them in the standard error box.
#pragma once

#include "toolkit/graphics.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

class TControl;
class TForm;

enum TCursor { crDefault, crArrow, crHandPoint };

struct TControlRow {
  TControl& control; // the form's member; its type is the control's kind
  const char* name;
  const char* caption;
  int left, top, width, height; // pixels, in the parent's client area
  int id = 0;                   // control ID; 0 lets the form choose a free one
  TControl* parent = nullptr;   // a container (group box, panel); null: the form
};

class TControl {
public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl();

  // The window, made now with the rest of its form's when it is not made yet
  // (the form's own first, then its controls' in the list's order); throws
  // when the system refuses one. Null for a control that belongs to no form.
  HWND Handle() const;
  bool HandleAllocated() const noexcept { return handle_ != nullptr; }
  // The window if it is made; never makes one.
  HWND Window() const noexcept { return handle_.get(); }
  // Makes this window alone from the kept properties, its parent's first;
  // nothing when it exists. Throws when the system refuses it.
  virtual void MakeWindow();
  // Makes the control a child of `parent` (the form for a top-level row) and
  // puts it on the form's list; its window follows when first needed. A
  // form's CreateControls calls it for each row.
  void Create(TForm& form, TControl& parent, const TControlRow& row);
  const std::string& Name() const noexcept { return name_; }
  int Id() const noexcept { return id_; }
  TControl* Parent() const noexcept { return parent_; }
  TForm* Form() const noexcept { return form_; }

  // The object behind a window of the toolkit; null for any other window.
  static TControl* FromHandle(HWND window) noexcept;

  // The DPI the control's window is shown at (its form's); the sizes and
  // places the control takes and gives stay in design pixels.
  virtual int Dpi() const noexcept;

  // The window's text once it exists: the user may have typed another.
  std::string Caption() const;
  bool SetCaption(std::string_view caption);

  int Left() const noexcept { return DesignBounds().left; }
  int Top() const noexcept { return DesignBounds().top; }
  int Width() const noexcept;
  int Height() const noexcept;
  bool SetLeft(int left) { return SetBounds(left, Top(), Width(), Height()); }
  bool SetTop(int top) { return SetBounds(Left(), top, Width(), Height()); }
  bool SetWidth(int width) { return SetBounds(Left(), Top(), width, Height()); }
  bool SetHeight(int height) { return SetBounds(Left(), Top(), Width(), height); }
  virtual bool SetBounds(int left, int top, int width, int height);
  // The window moved to bounds in its own pixels: for a control that lays
  // out its parts from their windows' sizes.
  bool PlaceWindow(const RECT& place);
  // The bounds in design pixels, in the parent's client area.
  virtual RECT DesignBounds() const noexcept { return kept_.bounds; }

  virtual bool Visible() const noexcept { return kept_.visible; }
  virtual bool SetVisible(bool visible);
  virtual bool Enabled() const noexcept { return kept_.enabled; }
  virtual bool SetEnabled(bool enabled);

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
  bool SetTabOrder(int order);
  bool TabStop() const noexcept;
  // Whether the control takes part in tab lists (labels and pictures do not).
  bool IsInTabList() const noexcept { return InTabList(); }
  bool SetTabStop(bool tabStop);

  TCursor Cursor() const noexcept { return kept_.cursor; }
  void SetCursor(TCursor cursor) noexcept { kept_.cursor = cursor; }

  // The control's font. While ParentFont is true it follows the form's font;
  // changing it makes ParentFont false.
  TFont& Font() noexcept { return font_; }
  const TFont& Font() const noexcept { return font_; }
  bool ParentFont() const noexcept { return kept_.parentFont; }
  void SetParentFont(bool parentFont);
  // The font given to the window, and to the children that follow it.
  void ApplyFont();
  // A text that must show whole on one line: from the form's font, the font
  // shrinks, a pixel of height at a time, until the text is no wider than
  // `room` design pixels. Any font of about the designed width then keeps the
  // text within the designed bounds.
  void FitTextToWidth(int room);
  // The same for a room measured on the screen, in its pixels: scaled back
  // to design pixels it could come out a pixel off.
  void FitTextToScreenWidth(int screenRoom);

  // The background colour. While ParentColor is true the parent's is used.
  TColor Color() const noexcept { return kept_.color; }
  void SetColor(TColor color);
  bool ParentColor() const noexcept { return kept_.parentColor; }

  bool SetFocus();
  bool Focused() const noexcept;
  void Invalidate();

protected:
  TControl() : TControl(nullptr) {}
  // A form is its own form.
  explicit TControl(TForm* ownForm);

  struct TCreateParams {
    const wchar_t* className; // a system class, or the toolkit's own (ownClass)
    DWORD style;              // WS_CHILD and WS_VISIBLE are added for controls
    DWORD exStyle;
    bool ownClass; // registered by the toolkit, drawn by the object
  };
  virtual TCreateParams CreateParams() const = 0;
  // Runs after the window exists and has its font: sub-windows, and the
  // kind's own kept properties given to the window.
  virtual void CreateWnd() {}
  // Whether Tab can reach the control (labels and pictures are not listed).
  virtual bool InTabList() const noexcept { return true; }

  // The one way a change of a kept property reaches the window: `change`
  // runs on the window when it exists. Without one the value waits for
  // MakeWindow; true then when a window is to come (the control is on a form).
  template <class Change> bool Apply(Change&& change) const {
    const HWND window = handle_.get();
    if (!window) return form_ != nullptr;
    if constexpr (std::is_void_v<std::invoke_result_t<Change, HWND>>) {
      change(window);
      return true;
    } else {
      return static_cast<bool>(change(window));
    }
  }

  // Every message of the control's window. Overrides handle theirs and pass
  // the rest to TControl::WndProc, which reflects notifications to the child
  // controls and sets the cursor.
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A notification the parent received about this control (WM_COMMAND,
  // WM_NOTIFY, WM_CTLCOLOR*, WM_HSCROLL, WM_VSCROLL, WM_DRAWITEM). True when
  // handled, with the result to return.
  virtual bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Hands a notification the parent received to `child`.
  static bool Reflect(TControl& child, UINT message, WPARAM wParam, LPARAM lParam,
                      LRESULT& result) {
    return child.Reflected(message, wParam, lParam, result);
  }
  // The window class's or the system control's own handling.
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

  // The brush and text colour for WM_CTLCOLOR*: the control's colour, or
  // its parent's while ParentColor is true.
  HBRUSH ColorBrush(HDC dc);
  HBRUSH BackgroundBrush() const;
  // Fills the client area with BackgroundBrush (WM_ERASEBKGND); returns 1.
  LRESULT EraseBackground(HDC dc);
  // The colour drawn behind the control: its own (PaintedColor), or its
  // parent's.
  TColor EffectiveColor() const noexcept;
  // The colour the control paints for its own: Color(), unless a form gives
  // way to the system's high contrast.
  virtual TColor PaintedColor() const noexcept { return kept_.color; }
  virtual void FontChanged();

  void CreateTopLevel(const wchar_t* className, std::string_view caption, DWORD style,
                      DWORD exStyle, HWND owner, const RECT& outer);
  void SetName(std::string name) { name_ = std::move(name); }

private:
  // The system's callbacks bind and reach the object only through it.
  friend struct TDispatch;

  void Bind(HWND window) noexcept;
  void Unbind() noexcept;
  void ApplyHint();
  // The window moved to `place`, in its pixels.
  bool ApplyPlace(const RECT& place);
  // Stacks a window made after a sibling that follows it in the form's list
  // at its place among the siblings.
  void TakeStackPlace();

  TWindowHandle handle_;
  bool subclassed_ = false;
  // The properties, window or not; the window is made from them.
  struct TKept {
    std::string caption;
    RECT bounds{}; // design pixels, in the parent's client area
    bool visible = true;
    bool enabled = true;
    int tabStop = -1; // -1: as the control's kind has it
    int tag = 0;
    std::string hint;
    bool showHint = true;
    TCursor cursor = crDefault;
    TColor color = clBtnFace;
    bool parentColor = true;
    bool parentFont = true;
  } kept_;
  TFont font_;
  bool hintShown_ = false; // has a hint to show: a tool once the window is made
  bool applyingParentFont_ = false;
  std::string name_;
  int id_ = 0;
  TControl* parent_ = nullptr;
  TForm* form_ = nullptr;
  mutable TBrushHandle brush_;
  mutable TColor brushColor_ = 0;
};
