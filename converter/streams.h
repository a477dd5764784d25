// The byte streams a conversion reads and writes: files in the program, memory
// in the tests and the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace glyforge {

class TInput {
public:
  virtual ~TInput() = default;
  // Reads at the current position; fewer bytes than asked means end or error.
  virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
  virtual bool Seek(std::uint64_t offset) = 0;
  virtual std::optional<std::uint64_t> Length() = 0;
};

class TOutput {
public:
  virtual ~TOutput() = default;
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
};

inline bool ReadExact(TInput& in, std::span<std::uint8_t> into) {
  return in.Read(into) == into.size();
}

class TMemoryInput final : public TInput {
public:
  explicit TMemoryInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Read(std::span<std::uint8_t> into) override;
  bool Seek(std::uint64_t offset) override;
  std::optional<std::uint64_t> Length() override { return bytes_.size(); }

private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Collects what is written; with a limit it refuses writes beyond it, the way
// a full disk does.
class TMemoryOutput final : public TOutput {
public:
  explicit TMemoryOutput(std::size_t limit = SIZE_MAX) : limit_(limit) {}
  bool Write(std::span<const std::uint8_t> bytes) override;
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
  std::vector<std::uint8_t> bytes_;
  std::size_t limit_;
};

} // namespace glyforge

namespace glyforge {

// Takes every byte and keeps none: lets a decoder run once as a pure check.
class TNullOutput final : public TOutput {
public:
  bool Write(std::span<const std::uint8_t>) override { return true; }
};

} // namespace glyforge
