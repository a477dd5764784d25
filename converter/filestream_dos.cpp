// The file streams over DOS handles. A name DOS cannot form as it stands, and
// a name of a device (CON, NUL, ...), open nothing: DOS would open another
// file, or a device, instead of the one named.
#include "filestream.h"

#include "dosname.h"

namespace glyforge {
namespace {

using dos::TFile;

TFile OpenFile(const TPath& path, bool write) {
  if (!IsDosName(path)) return {};
  const std::optional<std::uint16_t> attributes = dos::Attributes(path.c_str());
  constexpr std::uint16_t kNotAFile = dos::kAttrDirectory | dos::kAttrVolume;
  if (attributes && (*attributes & kNotAFile) != 0) return {};
  // A read-only file is not replaced.
  if (write && attributes && (*attributes & dos::kAttrReadOnly) != 0) return {};
  const std::optional<dos::THandle> handle =
      write ? dos::Create(path.c_str()) : dos::Open(path.c_str());
  if (!handle) return {};
  TFile file(*handle);
  if (dos::IsDevice(*handle)) return {};
  return file;
}

} // namespace

TFileInput::TFileInput(const TPath& path) : file_(OpenFile(path, false)) {}

std::size_t TFileInput::Read(std::span<std::uint8_t> into) {
  std::size_t done = 0;
  while (done < into.size()) {
    const std::optional<std::uint16_t> n = dos::Read(file_.Handle(), into.subspan(done));
    if (!n || *n == 0) break;
    done += *n;
  }
  return done;
}

bool TFileInput::Seek(std::uint64_t offset) {
  if (offset > UINT32_MAX) return false;
  return dos::Seek(file_.Handle(), static_cast<std::uint32_t>(offset), dos::TSeekFrom::Start)
      .has_value();
}

std::optional<std::uint64_t> TFileInput::Length() {
  const auto here = dos::Seek(file_.Handle(), 0, dos::TSeekFrom::Current);
  const auto end = here ? dos::Seek(file_.Handle(), 0, dos::TSeekFrom::End) : std::nullopt;
  if (!end || !dos::Seek(file_.Handle(), *here, dos::TSeekFrom::Start)) return std::nullopt;
  return *end;
}

TFileOutput::TFileOutput(const TPath& path) : file_(OpenFile(path, true)) {}

bool TFileOutput::Write(std::span<const std::uint8_t> bytes) {
  while (!failed_ && !bytes.empty()) {
    const std::optional<std::uint16_t> n = dos::Write(file_.Handle(), bytes);
    // DOS reports a full disk as a short write, not as an error.
    if (!n || *n == 0)
      failed_ = true;
    else
      bytes = bytes.subspan(*n);
  }
  return !failed_;
}

bool TFileOutput::Close() {
  const bool closed = file_.Close();
  return closed && !failed_;
}

void RemoveFile(const TPath& path) {
  dos::Delete(path.c_str());
}

} // namespace glyforge
