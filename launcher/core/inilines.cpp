/*
 * Splits a text into a table of lines linked by index, lets lines be added or rewritten, and joins
 * them again. The table only grows, so the links and not the table positions give the order of the
 * text. Untouched lines point into the loaded text, while written ones point into a second store.
 * Each change also updates the counts that tell whether the text reads as UTF-8.
 */
#include "core/inilines.h"

#include <algorithm>
#include <utility>

#include "base/bytetext.h"
#include "base/textcodec.h"

void TByteCounts::Add(std::string_view line) {
  if (IsAscii(line)) return;
  ++NonAscii;
  if (!IsValidUtf8(line)) ++NonUtf8;
}

// The line must hold the same bytes that were counted by Add, or the unsigned counts drift or wrap
// below zero.
void TByteCounts::Remove(std::string_view line) {
  if (IsAscii(line)) return;
  --NonAscii;
  if (!IsValidUtf8(line)) --NonUtf8;
}

TIniLines::TIniLines(std::string text) : source_(std::move(text)) {
  const std::string_view source(source_);
  // One pass to size the table keeps it from growing step by step.
  const auto breaks = static_cast<std::size_t>(
      std::count_if(source.begin(), source.end(), [](char c) { return c == '\n' || c == '\r'; }));
  // An upper bound: CR LF counts twice, and the extra one is for a last line without a line end.
  lines_.reserve(breaks + 1);
  std::size_t pos = 0;
  while (pos < source.size()) {
    std::size_t end = pos;
    while (end < source.size() && source[end] != '\r' && source[end] != '\n')
      ++end;
    TLine line;
    line.Begin = pos;
    line.Length = end - pos;
    pos = end;
    if (pos < source.size() && source[pos] == '\r') {
      ++pos;
      if (pos < source.size() && source[pos] == '\n') {
        ++pos;
        line.End = TLineEnd::CrLf;
      } else {
        line.End = TLineEnd::Cr;
      }
    } else if (pos < source.size()) {
      ++pos;
      line.End = TLineEnd::Lf;
    }
    const std::size_t index = lines_.size();
    if (index > 0) lines_[index - 1].Next = index;
    lines_.push_back(line);
    counts_.Add(source.substr(line.Begin, line.Length));
  }
  // An empty text has no lines at all, and "a" with CR LF has one, with no empty line after it.
  if (!lines_.empty()) {
    first_ = 0;
    last_ = lines_.size() - 1;
  }
}

std::string_view TIniLines::Text(std::size_t line) const {
  const TLine& l = lines_[line];
  // A view into owned_ holds only until the next Append or SetText, which may move or replace the
  // strings.
  if (l.Own != kNone) return owned_[l.Own];
  return std::string_view(source_).substr(l.Begin, l.Length);
}

std::size_t TIniLines::Append(std::size_t after, std::string text) {
  const std::size_t index = lines_.size();
  TLine line;
  line.Own = owned_.size();
  counts_.Add(text);
  owned_.push_back(std::move(text));
  line.End = TLineEnd::CrLf;
  if (after == kNone) {
    line.Next = first_;
    first_ = index;
  } else {
    if (lines_[after].End == TLineEnd::None) lines_[after].End = TLineEnd::CrLf;
    line.Next = lines_[after].Next;
    lines_[after].Next = index;
  }
  // Also right for the first line of an empty text, where both are kNone.
  if (after == last_) last_ = index;
  lines_.push_back(line);
  return index;
}

void TIniLines::SetText(std::size_t line, std::string text) {
  // Has to run before the text is replaced, while Text still returns the old bytes.
  counts_.Remove(Text(line));
  counts_.Add(text);
  if (lines_[line].Own == kNone) {
    lines_[line].Own = owned_.size();
    owned_.push_back(std::move(text));
  } else {
    owned_[lines_[line].Own] = std::move(text);
  }
}

std::string TIniLines::Joined() const {
  std::size_t size = 0;
  // Two more bytes a line cover the longest line end, CR LF.
  for (std::size_t i = first_; i != kNone; i = lines_[i].Next)
    size += Text(i).size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (std::size_t i = first_; i != kNone; i = lines_[i].Next) {
    bytes += Text(i);
    switch (lines_[i].End) {
    case TLineEnd::CrLf:
      bytes += "\r\n";
      break;
    case TLineEnd::Cr:
      bytes += '\r';
      break;
    case TLineEnd::Lf:
      bytes += '\n';
      break;
    case TLineEnd::None:
      break;
    }
  }
  return bytes;
}
