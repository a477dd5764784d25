// The picture files that make-test-pictures.py writes at build time.
#pragma once

#include <filesystem>

// The file `name` of the test pictures (alpha.png, blue.jpg, frames.gif,
// cut-short.png ...), as the running test reaches it.
std::filesystem::path TestPicture(const wchar_t* name);
