/*
 * Gates a caller-supplied save on the editing flag first, then on the menu file's attributes.
 */
#include "core/closing.h"

bool SaveIfAllowed(bool editingEnabled, const TPath& menuFile,
                   const TAttributeReader& readAttributes, const std::function<void()>& save) {
  if (!editingEnabled || !SaveConditionHolds(readAttributes(menuFile), true)) return false;
  save();
  return true;
}
