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
// A control's window is made when it is first needed: when its form is shown
// or its handle is asked for. Until then the object keeps the control's
// properties, and its getters and setters work on them. A form makes the
// windows of all its controls at once, in the order of its rows, so that the
// tab order is the rows' order.
//
// Every message reaches the object through one dispatch point that catches
// all exceptions and shows them in the standard error box.
#pragma once

#include "toolkit/graphics.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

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

  // The window; asking for it makes the form's windows when they are not made
  // yet. Null for a control that belongs to no form.
  // A form's handle makes its controls' windows too.
  HWND Handle() const;
  bool HandleAllocated() const noexcept { return Window() != nullptr; }
  // The window if it is made, without making it: the toolkit's own way in.
  // A form's own window is the exception: it is made when first asked for.
  HWND Window() const noexcept {
    if (windowPending_) MakePendingWindow();
    return handle_.get();
  }
  const std::string& Name() const noexcept { return name_; }
  int Id() const noexcept { return id_; }
  TControl* Parent() const noexcept { return parent_; }
  TForm* Form() const noexcept { return form_; }

  // The object behind a window of the toolkit; null for any other window.
  static TControl* FromHandle(HWND window) noexcept;

  // The DPI the control's window is shown at (its form's); the sizes and
  // places the control takes and gives stay in design pixels.
  int Dpi() const noexcept;

  std::string Caption() const;
  bool SetCaption(std::string_view caption);

  int Left() const noexcept;
  int Top() const noexcept;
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

  bool Visible() const noexcept;
  virtual bool SetVisible(bool visible);
  bool Enabled() const noexcept;
  virtual bool SetEnabled(bool enabled);

  int Tag() const noexcept { return tag_; }
  void SetTag(int tag) noexcept { tag_ = tag; }

  // The tool-tip text; an empty hint shows no tool-tip.
  const std::string& Hint() const noexcept { return hint_; }
  void SetHint(std::string hint);
  bool ShowHint() const noexcept { return showHint_; }
  void SetShowHint(bool show);

  // Position in the parent's tab list (the controls that can take the focus,
  // in the order Tab visits them). Assigning v removes the control from the
  // list and inserts it at index v, clamped to 0 .. count - 1; the keyboard
  // follows at once. -1 for a control outside any tab list.
  int TabOrder() const;
  bool SetTabOrder(int order);
  bool TabStop() const noexcept;
  // Whether the control takes part in tab lists (labels and pictures do not).
  bool IsInTabList() const noexcept;
  bool SetTabStop(bool tabStop);

  TCursor Cursor() const noexcept { return cursor_; }
  void SetCursor(TCursor cursor) noexcept { cursor_ = cursor; }

  // The control's font. While ParentFont is true it follows the form's font;
  // changing it makes ParentFont false.
  TFont& Font() noexcept { return font_; }
  const TFont& Font() const noexcept { return font_; }
  bool ParentFont() const noexcept { return parentFont_; }
  void SetParentFont(bool parentFont);
  // A text that must show whole on one line: from the form's font, the font
  // shrinks, a pixel of height at a time, until the text is no wider than
  // `room` design pixels. Any font of about the designed width then keeps the
  // text within the designed bounds.
  void FitTextToWidth(int room);
  // The same for a room measured on the screen, in its pixels: scaled back
  // to design pixels it could come out a pixel off.
  void FitTextToScreenWidth(int screenRoom);

  // The background colour. While ParentColor is true the parent's is used.
  TColor Color() const noexcept { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const noexcept { return parentColor_; }

  bool SetFocus();
  bool Focused() const noexcept;
  void Invalidate();

protected:
  TControl();

  struct TCreateParams {
    const wchar_t* className; // a system class, or the toolkit's own (ownClass)
    DWORD style;              // WS_CHILD and WS_VISIBLE are added for controls
    DWORD exStyle;
    bool ownClass; // registered by the toolkit, drawn by the object
  };
  virtual TCreateParams CreateParams() const = 0;
  // Runs after the window exists and has its font: sub-windows, settings.
  virtual void CreateWnd() {}
  // Whether Tab can reach the control (labels and pictures are not listed).
  virtual bool InTabList() const noexcept { return true; }

  // Every message of the control's window. Overrides handle theirs and pass
  // the rest to TControl::WndProc, which reflects notifications to the child
  // controls and sets the cursor.
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A notification the parent received about this control (WM_COMMAND,
  // WM_NOTIFY, WM_CTLCOLOR*, WM_HSCROLL, WM_VSCROLL, WM_DRAWITEM). True when
  // handled, with the result to return.
  virtual bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The window class's or the system control's own handling.
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

  // The brush and text colour for WM_CTLCOLOR*: the control's colour, or
  // its parent's while ParentColor is true.
  HBRUSH ColorBrush(HDC dc);
  HBRUSH BackgroundBrush() const;
  // Fills the client area with BackgroundBrush (WM_ERASEBKGND); returns 1.
  LRESULT EraseBackground(HDC dc);
  // The colour drawn behind the control: its own, or its parent's.
  TColor EffectiveColor() const noexcept;
  void ApplyFont();
  virtual void FontChanged();

  // Makes the control a child of `parent` (the form for a top-level row); its
  // window follows when first needed.
  void Create(TForm& form, TControl& parent, const TControlRow& row);
  void CreateTopLevel(const wchar_t* className, std::string_view caption, DWORD style,
                      DWORD exStyle, HWND owner, const RECT& outer);
  void SetName(std::string name) { name_ = std::move(name); }
  RECT DesignBounds() const noexcept;

private:
  friend class TForm;
  friend struct TDispatch;

  // The one place a child control's window is made, from the properties the
  // object holds.
  void MakeWindow();
  // A form's window whose making waits for its first use (see TForm).
  void MakePendingWindow() const noexcept;
  void Bind(HWND window) noexcept;
  void Unbind() noexcept;
  void HintChanged();
  // The controls of the form, which the tab list is made of.
  std::span<TControl* const> KnownControls() const noexcept;

  TWindowHandle handle_;
  bool deferred_ = false;      // created in a form, window not made yet
  bool windowPending_ = false; // a form whose own window is not made yet
  bool subclassed_ = false;
  // The properties the window holds once made.
  std::string caption_;
  RECT bounds_{};
  bool visible_ = true;
  bool enabled_ = true;
  int tabStop_ = -1; // -1: as the control's kind has it
  std::string name_;
  int id_ = 0;
  TControl* parent_ = nullptr;
  TForm* form_ = nullptr;
  int tag_ = 0;
  std::string hint_;
  bool showHint_ = true;
  bool hintRegistered_ = false; // has a hint to show: a tool once the window is made
  TCursor cursor_ = crDefault;
  TFont font_;
  bool parentFont_ = true;
  bool applyingParentFont_ = false;
  TColor color_ = clBtnFace;
  bool parentColor_ = true;
  mutable TBrushHandle brush_;
  mutable TColor brushColor_ = 0;
};
