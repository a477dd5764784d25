/*
 * Guards the save on close: the attributes are read once, and an invalid result counts as a
 * refusal like read-only does.
 */
#include "core/closing.h"

bool SaveIfAllowed(bool editingEnabled, const TPath& menuFile,
                   const TAttributeReader& readAttributes, const std::function<void()>& save) {
  if (!editingEnabled) return false;
  const std::uint32_t attributes = readAttributes(menuFile);
  if (attributes == kInvalidFileAttributes || (attributes & kFileAttributeReadOnly) != 0)
    return false;
  save();
  return true;
}
