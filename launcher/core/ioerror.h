// The text of an I/O error raised for a system error code.
#pragma once

#include <cstdint>
#include <string>

// A short text for the codes a change of directory commonly meets (a missing
// folder, no access), else "I/O ｴﾗｰ (%d)" with the code in decimal.
std::string IoErrorText(std::uint32_t code);
