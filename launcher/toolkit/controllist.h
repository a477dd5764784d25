// A form's controls in the order their windows are made and stacked among
// their siblings, which is the order Tab visits them: the rows' order until a
// tab order moves one. The order is kept here before any window exists, so
// that setting tab orders makes no windows and the windows come out stacked.
#pragma once

#include <vector>

class TControl;

class TControlList {
public:
  TControlList() = default;
  TControlList(const TControlList&) = delete;
  TControlList& operator=(const TControlList&) = delete;

  const std::vector<TControl*>& Items() const noexcept { return items_; }
  void Add(TControl& control) { items_.push_back(&control); }
  void Remove(const TControl& control) noexcept;
  TControl* FindById(int id) const noexcept;
  // A control ID no control of the list has.
  int FreeId() noexcept;

  // The control's place among its siblings in the tab list; -1 outside it.
  int TabIndex(const TControl& control) const noexcept;
  // Takes the control out of its siblings' tab list and puts it back at
  // `order`, clamped; false when that is where it already is.
  bool MoveInTabList(TControl& control, int order);
  // The nearest sibling before the control that has a window: the control's
  // window is stacked right after it (null: at the top).
  TControl* MadeSiblingBefore(const TControl& control) const noexcept;
  // Whether a sibling after the control already has a window.
  bool MadeSiblingAfter(const TControl& control) const noexcept;

private:
  std::vector<TControl*> items_;
  int nextId_ = 0x4000;
};
