// Entry n as a menu file without any of its keys gives it: every key row's
// default, as the reading of a menu file takes them.
#pragma once

#include "core/menudata.h"
#include "core/menukeys.h"

inline TCommand DefaultCommand(int n) {
  TCommand entry;
  for (const TCommandKey& key : CommandKeys()) {
    if (key.Kind == TKeyKind::Text)
      key.SetText(entry, DefaultText(key, entry, n, ""), TTextEncoding::Utf8);
    else
      key.SetNumber(entry, DefaultNumber(key, entry, n));
  }
  return entry;
}
