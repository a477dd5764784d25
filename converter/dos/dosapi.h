// The DOS services the converter uses, over INT 21h. Every pointer lies in
// the program's one segment, which DS addresses, so a near offset is all DOS
// is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace glyforge::dos {

using THandle = std::uint16_t;

inline constexpr THandle kStandardOutput = 1;

// File attributes as DOS reports them.
inline constexpr std::uint16_t kAttrReadOnly = 0x01;
inline constexpr std::uint16_t kAttrVolume = 0x08;
inline constexpr std::uint16_t kAttrDirectory = 0x10;

// Opens an existing file for reading (function 3Dh).
std::optional<THandle> Open(const char* name);
// Creates a file, or empties an existing one, for writing (function 3Ch).
std::optional<THandle> Create(const char* name);
bool Close(THandle handle);
// Reads or writes at most 32 KB at a time, as DOS takes a 16-bit count;
// returns how many bytes moved, or nothing on an error.
std::optional<std::uint16_t> Read(THandle handle, std::span<std::uint8_t> into);
std::optional<std::uint16_t> Write(THandle handle, std::span<const std::uint8_t> bytes);
// Moves to an absolute offset, or by 0 from the current position or the end
// (function 42h); returns the new position.
enum class TSeekFrom : std::uint8_t { Start = 0, Current = 1, End = 2 };
std::optional<std::uint32_t> Seek(THandle handle, std::uint32_t offset, TSeekFrom from);
// The attributes of an existing name (function 4300h), or nothing.
std::optional<std::uint16_t> Attributes(const char* name);
// Whether the handle is a character device (CON, NUL, PRN, ...) rather than
// a file (function 4400h): DOS opens such a name whatever its extension.
bool IsDevice(THandle handle);
bool Delete(const char* name);

// The command tail of the program's PSP: the text after the program's name.
std::span<const char> CommandTail();

} // namespace glyforge::dos
