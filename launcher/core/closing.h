// The save step of the launcher's close handler.
#pragma once

#include "core/menudata.h"
#include "base/path.h"

#include <functional>

// The one save rule. Runs `save` when editing is enabled and the menu file
// exists without its read-only attribute, so a missing menu file is never
// created. The attributes are not even read while editing is off. Returns whether the save ran; an error of the
// save passes to the caller, so the window can stay open and try again.
bool SaveIfAllowed(bool editingEnabled, const TPath& menuFile,
                   const TAttributeReader& readAttributes, const std::function<void()>& save);
