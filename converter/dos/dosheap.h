// The program's heap: the part of its segment between the end of its data and
// the bottom of its stack.
#pragma once

#include <cstddef>

namespace glyforge::dos {

// Gives the heap the memory from `begin` to `end`; called once at start.
void StartHeap(void* begin, void* end);
// nullptr when no free block is large enough.
void* Allocate(std::size_t bytes);
void Free(void* block);

} // namespace glyforge::dos
