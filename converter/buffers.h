// How much a conversion holds in memory at once. Large blocks move the pixels
// at the speed of a plain file copy; the DOS program keeps its code, data,
// heap and stack in one 64 KB segment, so there the blocks are small.
#pragma once

#include <cstddef>

namespace glyforge {

#ifdef GLYFORGE_DOS
inline constexpr std::size_t kCopyBufferBytes = 32 * 1024;
inline constexpr std::size_t kRleChunkBytes = 4 * 1024;
#else
inline constexpr std::size_t kCopyBufferBytes = 1 << 20;
inline constexpr std::size_t kRleChunkBytes = 64 * 1024;
#endif

} // namespace glyforge
