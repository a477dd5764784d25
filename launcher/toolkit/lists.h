// List boxes.
#pragma once

#include "toolkit/control.h"

#include <functional>
#include <string>
#include <string_view>

// A single-selection list of texts. Selecting a line from the program
// reports nothing; selecting one by mouse or keyboard runs OnClick.
class TListBox : public TControl {
public:
  TListBox();

  std::function<void()> OnClick;

  int Count() const noexcept;
  std::string Item(int index) const;
  void Add(std::string_view text);
  void Insert(int index, std::string_view text);
  void Delete(int index);
  // Replaces a line's text; a selected line stays selected.
  void SetItem(int index, std::string_view text);
  void Clear();
  // -1: no line selected.
  int ItemIndex() const noexcept;
  void SetItemIndex(int index);

protected:
  TCreateParams CreateParams() const override;
  bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};
