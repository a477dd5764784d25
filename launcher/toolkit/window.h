// What forms and controls both are: a window made from kept properties, with
// a caption, a font, a colour, a place and children.
//
// When a window exists (the one rule the whole toolkit keeps):
//   - the object holds every property; its window is made only by
//     EnsureWindow(), or by a form's Show or ShowModal, which call it;
//   - Window() and every other const getter return what is there and never
//     make a window;
//   - a setter keeps the value and gives it to the window if there is one; it
//     returns nothing;
//   - a failure to make a window throws from the call that asked for it; the
//     windows the message loop makes ahead while idle report theirs in the
//     error box like any other error.
//
// Every message reaches the object through one window procedure here, which
// catches all exceptions and shows them in the standard error box.
#pragma once

#include "toolkit/graphics.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

enum TCursor { crDefault, crArrow, crHandPoint };

class TWindow {
public:
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;
  virtual ~TWindow();

  // The window if it is made; null before.
  HWND Window() const noexcept { return handle_.get(); }
  // Makes the window of a form, or of a control's form, where not made yet:
  // the form's own, then every control's; returns this one (null for a
  // control on no form). Throws when the system refuses one.
  virtual HWND EnsureWindow() = 0;
  // The object behind a window of the toolkit; null for any other window.
  static TWindow* FromHandle(HWND window) noexcept;

  const std::string& Name() const noexcept { return name_; }
  // The window this one lies in; null for a form.
  TWindow* Parent() const noexcept { return parent_; }
  // The windows that lie in this one, in the order Tab visits them (their
  // windows are stacked so).
  const std::vector<TWindow*>& Children() const noexcept { return children_; }

  // The DPI the window is shown at: its form's. The sizes and places it
  // takes and gives stay in design pixels.
  virtual int Dpi() const noexcept;

  // The window's text once it exists: the user may have typed another.
  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // The outer bounds in design pixels: in the parent's client area, or on
  // the screen for a form.
  virtual RECT DesignBounds() const noexcept = 0;
  int Left() const noexcept { return DesignBounds().left; }
  int Top() const noexcept { return DesignBounds().top; }
  int Width() const noexcept;
  int Height() const noexcept;

  // The font. While ParentFont is true it follows the parent's font;
  // changing it makes ParentFont false. A form's font is its own.
  TFont& Font() noexcept { return font_; }
  const TFont& Font() const noexcept { return font_; }
  bool ParentFont() const noexcept { return parentFont_; }
  void SetParentFont(bool parentFont);
  // The font given to the window, and to the children that follow it.
  void ApplyFont();

  // The background colour. While ParentColor is true the parent's is used.
  TColor Color() const noexcept { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const noexcept { return parentColor_; }

  TCursor Cursor() const noexcept { return cursor_; }
  void SetCursor(TCursor cursor) noexcept { cursor_ = cursor; }

  void Invalidate();

protected:
  TWindow();

  // Makes this one window from the kept properties (a control's parent's
  // first); nothing when it exists. Throws when the system refuses one.
  virtual void MakeOwnWindow() = 0;
  static void MakeOwnWindowOf(TWindow& window) { window.MakeOwnWindow(); }

  // The one way a change of a kept property reaches the window: `change`
  // runs on the window when it exists; without one the value waits for it.
  template <class Change> void Apply(Change&& change) const {
    if (const HWND window = handle_.get()) change(window);
  }

  // Joins `parent`'s children, last; a form has none.
  void SetParent(TWindow& parent);
  // The parent's children, for a control that moves among them.
  std::vector<TWindow*>& Siblings() noexcept { return parent_->children_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The object's window: of a class of the toolkit's own (ownClass:
  // registered once, drawn by the object, which is bound to it as it is
  // made), or a system control's, subclassed and bound once made. Throws when
  // the system refuses it.
  HWND CreateBoundWindow(const wchar_t* className, bool ownClass, std::string_view caption,
                         DWORD style, DWORD exStyle, HWND parent, const RECT& place, INT_PTR id);

  // Every message of the window. Overrides handle theirs and pass the rest
  // to TWindow::WndProc, which reflects notifications to the child controls
  // and sets the cursor.
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A notification the parent received about this window (WM_COMMAND,
  // WM_NOTIFY, WM_CTLCOLOR*, WM_HSCROLL, WM_VSCROLL, WM_DRAWITEM). True when
  // handled, with the result to return.
  virtual bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Hands a notification the parent received to `child`.
  static bool Reflect(TWindow& child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return child.Reflected(message, wParam, lParam, result);
  }
  // The window class's or the system control's own handling.
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

  // The brush and text colour for WM_CTLCOLOR*: the window's colour, or its
  // parent's while ParentColor is true.
  HBRUSH ColorBrush(HDC dc);
  HBRUSH BackgroundBrush() const;
  // Fills the client area with BackgroundBrush (WM_ERASEBKGND); returns 1.
  LRESULT EraseBackground(HDC dc);
  // The colour drawn behind the window: its own (PaintedColor), or its
  // parent's.
  TColor EffectiveColor() const noexcept;
  // The colour the window paints for its own: Color(), unless a form gives
  // way to the system's high contrast.
  virtual TColor PaintedColor() const noexcept { return color_; }
  virtual void FontChanged();
  // The parent's font taken while ParentFont is true.
  void TakeParentFont();

private:
  // The window procedures bind and reach the object only through it.
  friend struct TDispatch;

  void Bind(HWND window) noexcept;
  void Unbind() noexcept;

  TWindowHandle handle_;
  bool subclassed_ = false;
  std::string name_;
  std::string caption_;
  TFont font_;
  bool parentFont_ = true;
  bool applyingParentFont_ = false;
  TColor color_ = clBtnFace;
  bool parentColor_ = true;
  TCursor cursor_ = crDefault;
  TWindow* parent_ = nullptr;
  std::vector<TWindow*> children_;
  mutable TBrushHandle brush_;
  mutable TColor brushColor_ = 0;
};
