// List boxes.
#pragma once

#include "toolkit/control.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A single-selection list of texts. Selecting a line from the program
// reports nothing; selecting one by mouse or keyboard runs OnClick. The lines
// are kept, and given to the window when it is made.
class TListBox : public TControl {
public:
  TListBox();
  ~TListBox() override;

  std::function<void()> OnClick;

  int Count() const noexcept { return static_cast<int>(items_.size()); }
  std::string Item(int index) const;
  void Add(std::string_view text);
  // At `index`, or at the end for -1.
  void Insert(int index, std::string_view text);
  void Delete(int index);
  // Replaces a line's text; a selected line stays selected.
  void SetItem(int index, std::string_view text);
  void Clear();
  // -1: no line selected. The window's once made: the user selects there.
  int ItemIndex() const noexcept;
  void SetItemIndex(int index);

protected:
  TCreateParams CreateParams() const override;
  void CreateWnd() override;
  bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
  std::vector<std::string> items_;
  int itemIndex_ = -1; // set by the program; given to the window when made
};
