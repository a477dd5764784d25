// Byte streams over files, opened by a path so that any name the platform can
// spell opens (the wide name on Windows).
#pragma once

#include "filepath.h"
#include "streams.h"

#ifdef GLYFORGE_DOS
#include "dos/dosfile.h"
#else
#include <cstdio>
#include <memory>
#endif

namespace glyforge {

#ifdef GLYFORGE_DOS
using TFileHandle = dos::TFile;
#else
struct TFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFileHandle = std::unique_ptr<std::FILE, TFileCloser>;
#endif

class TFileInput final : public TInput {
public:
  // Opens for reading in binary mode; check IsOpen().
  explicit TFileInput(const TPath& path);
  bool IsOpen() const { return static_cast<bool>(file_); }
  std::size_t Read(std::span<std::uint8_t> into) override;
  bool Seek(std::uint64_t offset) override;
  std::optional<std::uint64_t> Length() override;

private:
  TFileHandle file_;
};

class TFileOutput final : public TOutput {
public:
  // Creates the file, or empties an existing one, for writing in binary mode.
  explicit TFileOutput(const TPath& path);
  bool IsOpen() const { return static_cast<bool>(file_); }
  bool Write(std::span<const std::uint8_t> bytes) override;
  // Flushes and closes; false when any write failed or the flush did.
  bool Close();

private:
  TFileHandle file_;
  bool failed_ = false;
};

// Deletes a file; a file that cannot be deleted stays as it is.
void RemoveFile(const TPath& path);

} // namespace glyforge
