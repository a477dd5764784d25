// What the compiler and the C++ library's headers call on a system without a
// C library: the memory functions, the heap's operators, and the ends the
// library takes for an error it cannot throw.
#include "dosheap.h"

#include <cstddef>
#include <cstdint>
#include <new>

extern "C" {

void* memcpy(void* to, const void* from, std::size_t n) {
  auto* d = static_cast<std::uint8_t*>(to);
  const auto* s = static_cast<const std::uint8_t*>(from);
  while (n-- > 0)
    *d++ = *s++;
  return to;
}

void* memmove(void* to, const void* from, std::size_t n) {
  auto* d = static_cast<std::uint8_t*>(to);
  const auto* s = static_cast<const std::uint8_t*>(from);
  if (d < s) return memcpy(to, from, n);
  while (n-- > 0)
    d[n] = s[n];
  return to;
}

void* memset(void* to, int value, std::size_t n) {
  auto* d = static_cast<std::uint8_t*>(to);
  while (n-- > 0)
    *d++ = static_cast<std::uint8_t>(value);
  return to;
}

int memcmp(const void* a, const void* b, std::size_t n) {
  const auto* x = static_cast<const std::uint8_t*>(a);
  const auto* y = static_cast<const std::uint8_t*>(b);
  for (; n > 0; --n, ++x, ++y)
    if (*x != *y) return *x < *y ? -1 : 1;
  return 0;
}

void* memchr(const void* in, int value, std::size_t n) {
  const auto* p = static_cast<const std::uint8_t*>(in);
  for (; n > 0; --n, ++p)
    if (*p == static_cast<std::uint8_t>(value)) return const_cast<std::uint8_t*>(p);
  return nullptr;
}

std::size_t strlen(const char* s) {
  std::size_t n = 0;
  while (s[n] != '\0')
    ++n;
  return n;
}

// Ends the program with a failure status: DOS function 4Ch.
[[noreturn]] void DosFail() {
  asm volatile("int $0x21" : : "a"(std::uint16_t{0x4C01}));
  __builtin_unreachable();
}

void __cxa_pure_virtual() {
  DosFail();
}

} // extern "C"

namespace {

// The program sizes its blocks to fit the heap (buffers.h), so running out
// is a fault of the build, not of the input: the program ends with a failure.
void* AllocateOrFail(std::size_t bytes) {
  void* p = glyforge::dos::Allocate(bytes);
  if (p == nullptr) DosFail();
  return p;
}

} // namespace

void* operator new(std::size_t bytes) {
  return AllocateOrFail(bytes);
}
void* operator new[](std::size_t bytes) {
  return AllocateOrFail(bytes);
}
void operator delete(void* p) noexcept {
  glyforge::dos::Free(p);
}
void operator delete[](void* p) noexcept {
  glyforge::dos::Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  glyforge::dos::Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  glyforge::dos::Free(p);
}

// The library's headers call these where a hosted program would throw.
namespace std {
[[noreturn]] void __throw_bad_alloc() {
  DosFail();
}
[[noreturn]] void __throw_bad_array_new_length() {
  DosFail();
}
[[noreturn]] void __throw_length_error(const char*) {
  DosFail();
}
[[noreturn]] void __throw_logic_error(const char*) {
  DosFail();
}
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) {
  DosFail();
}
[[noreturn]] void __throw_bad_optional_access() {
  DosFail();
}
} // namespace std
