// The editor's refusal of a text that the menu file's encoding cannot hold:
// such a text is never stored, not even in part, and the author is told which
// character it is and how to make the file hold every character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/textcodec.h"

// The message for the field's text, or none when the encoding holds it all.
// `field` names the field as the dialog labels it.
std::optional<std::string> UnstorableMessage(std::string_view field, std::string_view text,
                                             TTextEncoding encoding);
