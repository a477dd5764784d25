// Text fields: single-line edit fields, their step buttons, and the memo.
#pragma once

#include "toolkit/control.h"
#include "base/path.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A single-line edit field. OnChange runs whenever the text changes: typed,
// stepped by a TUpDown or set by the program. Setting the text it already
// holds is no change and reports nothing. A disabled or read-only field
// shows its Color as background (a colour swatch).
class TEdit : public TControl {
public:
  TEdit();
  ~TEdit() override;

  std::function<void()> OnChange;

  std::string Text() const { return Caption(); }
  void SetText(std::string_view text);
  // Kept like the other properties; the window's style follows it.
  bool ReadOnly() const noexcept { return readOnly_; }
  void SetReadOnly(bool readOnly);

protected:
  TCreateParams CreateParams() const override;
  bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
  bool settingText_ = false;
  bool readOnly_ = false;
};

// Step buttons attached to an edit field: each step moves the number by 1
// within Min .. Max, without wrapping, and writes it into the field (which
// reports the change). The Up and Down keys in the field step too. The range
// binds only the steps: a typed number stays as typed. Numbers are written
// without digit grouping, so 1000 reads "1000".
class TUpDown : public TControl {
public:
  TUpDown();
  ~TUpDown() override;

  void Associate(TEdit& edit);
  TEdit* Associated() const noexcept { return edit_; }
  int Min() const noexcept { return min_; }
  int Max() const noexcept { return max_; }
  void SetRange(int min, int max);
  void SetMin(int min) { SetRange(min, max_); }
  void SetMax(int max) { SetRange(min_, max); }
  // Given to the window, once made; then the steps and the field's text move
  // it.
  void SetPosition(int position);

protected:
  TCreateParams CreateParams() const override;
  void CreateWnd() override;

private:
  TEdit* edit_ = nullptr;
  std::optional<int> position_; // set by the program; given to the window when made
  int min_ = 0;
  int max_ = 100;
};

// A multi-line text with a vertical scroll bar and no word wrap; read-only
// by default.
class TMemo : public TControl {
public:
  TMemo();
  ~TMemo() override;

  std::string Text() const { return Caption(); }
  // Lines may end in CR LF, LF or CR; the memo shows each as a line.
  void SetText(std::string_view text);
  bool ReadOnly() const noexcept { return readOnly_; }
  void SetReadOnly(bool readOnly);

protected:
  TCreateParams CreateParams() const override;
  bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
  bool readOnly_ = true; // the memo shows text; it takes none unless told
};
