#include "rle.h"

#include "buffers.h"

#include <algorithm>
#include <vector>

namespace glyforge {
namespace {

constexpr std::size_t kChunk = kRleChunkBytes;

// Hands out the compressed bytes one at a time from a large read buffer.
class TByteReader {
public:
  TByteReader(TInput& in, std::uint64_t limit) : in_(in), left_(limit), buf_(kChunk) {}
  bool Next(std::uint8_t& b) {
    if (at_ == end_) {
      const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, left_));
      end_ = want == 0 ? 0 : in_.Read(std::span(buf_).first(want));
      left_ -= end_;
      at_ = 0;
      if (end_ == 0) return false;
    }
    b = buf_[at_++];
    return true;
  }

private:
  TInput& in_;
  std::uint64_t left_;
  std::vector<std::uint8_t> buf_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
};

// Lays pixel indices into padded rows, bottom row first, and refuses any
// pixel above the top row. Rows the data skips go out as zeros in bulk.
class TRowWriter {
public:
  TRowWriter(const TRleImage& image, TOutput& out) : image_(image), out_(out), zeros_(kChunk) {
    buf_.reserve(kChunk);
  }
  // Pixels past the row's end are dropped: encoders write runs over the
  // row's padding too.
  bool Put(std::uint8_t index) {
    if (failed_ || y_ >= image_.height) return false;
    if (x_ >= image_.width) return true;
    if (!image_.fourBit) {
      Push(index);
    } else if (x_ % 2 == 0) {
      pending_ = static_cast<std::uint8_t>(index << 4);
    } else {
      Push(static_cast<std::uint8_t>(pending_ | (index & 0x0F)));
    }
    ++x_;
    return true;
  }
  bool EndRow() {
    if (y_ >= image_.height) return false;
    if (image_.fourBit && x_ % 2 == 1) Push(pending_);
    for (std::uint32_t left = image_.rowBytes - rowFill_; left > 0;) {
      const std::uint32_t n = std::min<std::uint32_t>(left, kChunk - buf_.size());
      buf_.insert(buf_.end(), n, 0);
      left -= n;
      if (buf_.size() == kChunk) Flush();
    }
    rowFill_ = 0;
    x_ = 0;
    ++y_;
    return !failed_;
  }
  bool MoveBy(std::uint32_t dx, std::uint32_t dy) {
    const std::uint64_t nx = std::uint64_t{x_} + dx;
    if (std::uint64_t{y_} + dy >= image_.height || nx > image_.width) return false;
    if (dy > 0 && !(EndRow() && ZeroRows(dy - 1))) return false;
    while (x_ < nx) {
      if (!Put(0)) return false;
    }
    return true;
  }
  bool Finish() {
    if (y_ < image_.height && !(EndRow() && ZeroRows(image_.height - y_))) return false;
    Flush();
    return !failed_;
  }
  bool Complete() const { return y_ == image_.height; }

private:
  void Push(std::uint8_t b) {
    buf_.push_back(b);
    ++rowFill_;
    if (buf_.size() == kChunk) Flush();
  }
  void Flush() {
    if (!buf_.empty() && !out_.Write(buf_)) failed_ = true;
    buf_.clear();
  }
  // Whole rows of zeros, from the start of a row.
  bool ZeroRows(std::uint32_t rows) {
    Flush();
    for (std::uint64_t left = std::uint64_t{rows} * image_.rowBytes; left > 0 && !failed_;) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
      if (!out_.Write(std::span(zeros_).first(n))) failed_ = true;
      left -= n;
    }
    y_ += rows;
    return !failed_;
  }

  const TRleImage& image_;
  TOutput& out_;
  std::vector<std::uint8_t> buf_;
  const std::vector<std::uint8_t> zeros_;
  std::uint32_t x_ = 0;
  std::uint32_t y_ = 0;
  std::uint32_t rowFill_ = 0;
  std::uint8_t pending_ = 0;
  bool failed_ = false;
};

} // namespace

bool DecodeRle(TInput& in, std::uint64_t dataBytes, const TRleImage& image, TOutput& out) {
  TByteReader data(in, dataBytes);
  TRowWriter rows(image, out);
  std::uint8_t count = 0;
  std::uint8_t value = 0;
  while (data.Next(count)) {
    if (!data.Next(value)) return false;
    if (count > 0) { // a run of one index, or of two alternating nibbles
      for (unsigned i = 0; i < count; ++i) {
        const std::uint8_t index =
            !image.fourBit ? value : (i % 2 == 0 ? value >> 4 : value & 0x0F);
        if (!rows.Put(index)) return false;
      }
      continue;
    }
    if (value == 0) { // end of row
      if (!rows.EndRow()) return false;
    } else if (value == 1) { // end of bitmap
      return rows.Finish();
    } else if (value == 2) { // move right and up
      std::uint8_t dx = 0;
      std::uint8_t dy = 0;
      if (!data.Next(dx) || !data.Next(dy) || !rows.MoveBy(dx, dy)) return false;
    } else { // literal pixels, padded to a 16-bit boundary
      const unsigned bytes = image.fourBit ? (value + 1u) / 2 : value;
      unsigned done = 0;
      for (unsigned i = 0; i < bytes; ++i) {
        std::uint8_t b = 0;
        if (!data.Next(b)) return false;
        const unsigned here = image.fourBit ? 2u : 1u;
        for (unsigned k = 0; k < here && done < value; ++k, ++done) {
          const std::uint8_t index = !image.fourBit ? b : (k == 0 ? b >> 4 : b & 0x0F);
          if (!rows.Put(index)) return false;
        }
      }
      std::uint8_t pad = 0;
      if (bytes % 2 == 1 && !data.Next(pad)) return false;
    }
  }
  // Data that ends without the end-of-bitmap mark is whole only if every row ended.
  return rows.Complete() && rows.Finish();
}

} // namespace glyforge
