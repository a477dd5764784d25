// The UTF-16 texts the system takes, the same type on every platform the
// conversion runs on.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

// A UTF-16 code unit: wchar_t where it has 16 bits (Windows), else char16_t.
using TUtf16Unit = std::conditional_t<sizeof(wchar_t) == 2, wchar_t, char16_t>;
using TUtf16String = std::basic_string<TUtf16Unit>;
using TUtf16View = std::basic_string_view<TUtf16Unit>;
