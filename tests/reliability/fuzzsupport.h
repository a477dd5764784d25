// What both fuzz targets share: a menu file kept in memory, so that a run
// costs no disk access, and the check that ends a run at a broken rule.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/fileio.h"

class TMemoryStore : public TFileStore {
public:
  explicit TMemoryStore(std::string bytes) : bytes_(std::move(bytes)) {}
  TFileContent Read(const TPath&) override { return {TReadStatus::Ok, bytes_}; }
  bool Replace(const TPath&, std::string_view bytes) override {
    bytes_ = bytes;
    return true;
  }
  const std::string& Bytes() const { return bytes_; }

private:
  std::string bytes_;
};

inline void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}
