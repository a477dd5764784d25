#include "dosheap.h"

#include <cstdint>

namespace glyforge::dos {
namespace {

// A block: its size (header included) and whether it is free. Blocks lie end
// to end from the heap's start, so the next one is found by the size; freeing
// joins a free block with the free ones after it. First fit: the converter
// holds a few blocks at a time, so a walk over them is short.
struct TBlock {
  std::size_t size;
  bool free;
};

constexpr std::size_t kAlign = 4;
constexpr std::size_t kHeader = (sizeof(TBlock) + kAlign - 1) / kAlign * kAlign;

struct THeap {
  std::uint8_t* begin = nullptr;
  std::uint8_t* end = nullptr;
};
THeap heap;

TBlock* At(std::uint8_t* p) {
  return reinterpret_cast<TBlock*>(p);
}

void JoinFollowing(std::uint8_t* p) {
  TBlock* block = At(p);
  for (std::uint8_t* next = p + block->size; next < heap.end && At(next)->free;
       next = p + block->size)
    block->size += At(next)->size;
}

} // namespace

void StartHeap(void* begin, void* end) {
  const auto first = (reinterpret_cast<std::uintptr_t>(begin) + kAlign - 1) / kAlign * kAlign;
  const auto last = reinterpret_cast<std::uintptr_t>(end) / kAlign * kAlign;
  heap.begin = reinterpret_cast<std::uint8_t*>(first);
  heap.end = reinterpret_cast<std::uint8_t*>(last);
  if (last <= first + kHeader) {
    heap.end = heap.begin;
    return;
  }
  *At(heap.begin) = {last - first, true};
}

void* Allocate(std::size_t bytes) {
  if (bytes > static_cast<std::size_t>(heap.end - heap.begin)) return nullptr;
  const std::size_t need = kHeader + (bytes + kAlign - 1) / kAlign * kAlign;
  for (std::uint8_t* p = heap.begin; p < heap.end; p += At(p)->size) {
    TBlock* block = At(p);
    if (!block->free) continue;
    JoinFollowing(p);
    if (block->size < need) continue;
    if (block->size - need > kHeader) { // split off the rest as a free block
      *At(p + need) = {block->size - need, true};
      block->size = need;
    }
    block->free = false;
    return p + kHeader;
  }
  return nullptr;
}

void Free(void* block) {
  if (block == nullptr) return;
  std::uint8_t* p = static_cast<std::uint8_t*>(block) - kHeader;
  At(p)->free = true;
  JoinFollowing(p);
}

} // namespace glyforge::dos
