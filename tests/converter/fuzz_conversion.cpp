// Fuzzes the header reading and the conversion: any input either is refused
// before anything is written, or converts into exactly the icon size its
// directory announces.
#include "conversion.h"

#include <cstdlib>

namespace {

// Counts what is written and keeps nothing: a claimed image of many
// megabytes costs no memory here.
class TCountingOutput final : public glyforge::TOutput {
public:
  bool Write(std::span<const std::uint8_t> bytes) override {
    written += bytes.size();
    return true;
  }
  std::uint64_t written = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glyforge::TMemoryInput in({data, size});
  glyforge::TConversion c;
  if (!c.ReadFileHeader(in) || !c.ReadInfoHeader(in) || !c.MakeIconHeader() ||
      !c.CheckImageData(in)) {
    return 0;
  }
  TCountingOutput out;
  // The checks passed, so the conversion must succeed and be complete.
  if (!c.WriteIconFile(in, out) || out.written != 22 + std::uint64_t{c.IconHeader.dwBytesInRes}) {
    std::abort();
  }
  return 0;
}
