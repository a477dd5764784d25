// The launcher's words for a text that the menu file's encoding cannot hold:
// the editor's refusal, and the save's error for a value that reached the
// model another way. The base finds the character and the core refuses the
// write; the words are the forms'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/fileencoding.h"
#include "core/menudata.h"
#include "core/menufile.h"

// "U+00E9" for é: how a message names a character.
std::string CodePointName(char32_t c);

// The editor's message for the field's text, or none when the encoding holds
// it all: such a text is never stored, not even in part, and the author is
// told which character it is and how to make the file hold every character.
// `field` names the field as the dialog labels it.
std::optional<std::string> UnstorableMessage(std::string_view field, std::string_view text,
                                             TTextEncoding encoding);

// The save's message for the value it could not write, naming it, the
// character and the encoding.
std::string MenuTextErrorMessage(const TMenuTextError& error);
