// A form's tool-tips: one tool-tip window per form, made when the first
// control with a hint to show gets its tool, and one tool for each such
// control. A tool names its control's window, so only a control whose window
// exists has one.
#pragma once

#include "toolkit/handles.h"

#include <string_view>

class TWindow;

class TToolTips {
public:
  explicit TToolTips(const TWindow& owner) noexcept : owner_(owner) {}
  TToolTips(const TToolTips&) = delete;
  TToolTips& operator=(const TToolTips&) = delete;

  // The control's tool shows `text` from now on; added when it has none.
  void Add(const TWindow& control, std::string_view text);
  // The control's tool, if it has one, goes.
  void Remove(const TWindow& control) noexcept;
  // The owner's window is going: the system destroys the tool-tips with it.
  void Release() noexcept { window_.release(); }

private:
  const TWindow& owner_;
  TWindowHandle window_;
};
