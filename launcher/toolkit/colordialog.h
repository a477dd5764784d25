// The colour chooser: the colour going in, Execute(), the colour coming back.
#pragma once

#include "toolkit/graphics.h"

#include <array>

struct TColorDialog {
  // In: where the chooser starts (a system colour starts at its current RGB
  // value); out: the chosen colour, always an RGB colour.
  TColor Color = clBlack;
  // The chooser's sixteen custom colours, kept from one run to the next.
  std::array<COLORREF, 16> CustomColors = MakeWhite();

  // Runs the chooser over `owner`, which it disables while it is open (null:
  // no owner). True when a colour was chosen; on cancel every field keeps its
  // value.
  bool Execute(HWND owner);

private:
  static constexpr std::array<COLORREF, 16> MakeWhite() {
    std::array<COLORREF, 16> colors{};
    colors.fill(0xFFFFFF);
    return colors;
  }
};
