#include "dosapi.h"

// The PSP, at offset 0 of the program's segment (com.ld names it): a symbol,
// so that the compiler never takes its address for a null pointer.
extern "C" const char __psp[256];

namespace glyforge::dos {
namespace {

struct TRegisters {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
};

// Calls INT 21h; false when DOS sets the carry flag (AX then holds the error).
bool Int21(TRegisters& r) {
  bool carry;
  asm volatile("int $0x21"
               : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx), "=@ccc"(carry)
               :
               : "memory");
  return !carry;
}

std::uint16_t Near(const void* p) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(p));
}

std::optional<THandle> OpenWith(TRegisters r) {
  if (!Int21(r)) return std::nullopt;
  return r.ax;
}

// The most one call moves: DOS counts in 16 bits, and 0xFFFF is an error code.
constexpr std::size_t kMaxTransfer = 0x8000;

} // namespace

std::optional<THandle> Open(const char* name) {
  return OpenWith({.ax = 0x3D00, .dx = Near(name)});
}

std::optional<THandle> Create(const char* name) {
  return OpenWith({.ax = 0x3C00, .cx = 0, .dx = Near(name)});
}

bool Close(THandle handle) {
  TRegisters r{.ax = 0x3E00, .bx = handle};
  return Int21(r);
}

std::optional<std::uint16_t> Read(THandle handle, std::span<std::uint8_t> into) {
  const auto n =
      static_cast<std::uint16_t>(into.size() < kMaxTransfer ? into.size() : kMaxTransfer);
  TRegisters r{.ax = 0x3F00, .bx = handle, .cx = n, .dx = Near(into.data())};
  if (!Int21(r)) return std::nullopt;
  return r.ax;
}

std::optional<std::uint16_t> Write(THandle handle, std::span<const std::uint8_t> bytes) {
  const auto n =
      static_cast<std::uint16_t>(bytes.size() < kMaxTransfer ? bytes.size() : kMaxTransfer);
  TRegisters r{.ax = 0x4000, .bx = handle, .cx = n, .dx = Near(bytes.data())};
  if (!Int21(r)) return std::nullopt;
  return r.ax;
}

std::optional<std::uint32_t> Seek(THandle handle, std::uint32_t offset, TSeekFrom from) {
  TRegisters r{.ax = static_cast<std::uint16_t>(0x4200 | static_cast<std::uint8_t>(from)),
               .bx = handle,
               .cx = static_cast<std::uint16_t>(offset >> 16),
               .dx = static_cast<std::uint16_t>(offset)};
  if (!Int21(r)) return std::nullopt;
  return std::uint32_t{r.dx} << 16 | r.ax;
}

std::optional<std::uint16_t> Attributes(const char* name) {
  TRegisters r{.ax = 0x4300, .dx = Near(name)};
  if (!Int21(r)) return std::nullopt;
  return r.cx;
}

bool IsDevice(THandle handle) {
  TRegisters r{.ax = 0x4400, .bx = handle};
  constexpr std::uint16_t kIsDevice = 0x80;
  return !Int21(r) || (r.dx & kIsDevice) != 0;
}

bool Delete(const char* name) {
  TRegisters r{.ax = 0x4100, .dx = Near(name)};
  return Int21(r);
}

std::span<const char> CommandTail() {
  // The tail's length at 80h, its text from 81h, ended by a carriage return.
  const auto count = static_cast<unsigned char>(__psp[0x80]);
  const std::size_t length = count < 127 ? count : 127;
  return {__psp + 0x81, length};
}

} // namespace glyforge::dos
