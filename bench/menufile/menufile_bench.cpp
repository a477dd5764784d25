// Load (ReadIniFile) and save (WriteIniFile) on real files: the example menu
// file that a save writes into an empty file, and large files whose bulk is
// comment lines and unknown sections that a save must carry over unchanged.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "core/menudata.h"
#include "core/menufile.h"

namespace {

// The platform's store, counting what it does.
class TCountingStore : public TFileStore {
public:
  // Both count calls made, not calls that succeeded: each is raised before the call is passed on,
  // so a failed replace counts too. They are plain longs, for use from one thread.
  long Reads = 0, Replaces = 0;
  TFileContent Read(const TPath& file) override {
    ++Reads;
    return platform_.Read(file);
  }
  bool Replace(const TPath& file, std::string_view bytes) override {
    ++Replaces;
    return platform_.Replace(file, bytes);
  }

private:
  TPlatformFileStore platform_;
};

// Works in memory: the empty text is loaded first, so the model holds what a load yields from
// nothing, and is then saved into that same text.
std::string ExampleText() {
  TMenuModel model;
  TIniText ini;
  ReadIniFile(model, ini, "Tavrelix");
  WriteIniFile(model, ini);
  return ini.Bytes();
}

// How the large files' comment lines are written: English (ASCII), Japanese
// in Shift-JIS, Japanese in UTF-8 with a byte-order mark, Japanese in UTF-16 LE.
enum class TBulk { Ascii, ShiftJis, Utf8, Utf16 };

// "; ディスクの内容についての覚え書き、保存しても残る行です" in Shift-JIS.
const char kShiftJisNote[] =
    "\x3B\x20\x83\x66\x83\x42\x83\x58\x83\x4E\x82\xCC\x93\xE0\x97\x65\x82\xC9"
    "\x82\xC2\x82\xA2\x82\xC4\x82\xCC\x8A\x6F\x82\xA6\x8F\x91\x82\xAB\x81\x41"
    "\x95\xDB\x91\xB6\x82\xB5\x82\xC4\x82\xE0\x8E\x63\x82\xE9\x8D\x73\x82\xC5"
    "\x82\xB7";
const char kUtf8Note[] = "; ディスクの内容についての覚え書き、保存しても残る行です";

// UTF-16 LE of a UTF-8 text of characters below U+10000.
std::string Utf16Le(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    unsigned c = b;
    if (b >= 0xE0) {
      c = ((b & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
      i += 3;
    } else if (b >= 0xC0) {
      c = ((b & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
      i += 2;
    } else {
      ++i;
    }
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
  return out;
}

// The example file with `lines` extra lines of about 54 bytes each, half
// comments and half unknown sections with a key, spread between the entries'
// sections.
std::string LargeText(int lines, TBulk bulk = TBulk::Ascii) {
  const std::string example = ExampleText();
  std::string text;
  text.reserve(example.size() + static_cast<std::size_t>(lines) * 56);
  const int perGap = lines / 24;
  int written = 0;
  std::size_t at = 0;
  for (int n = 1; n <= 24; ++n) {
    const std::size_t next = example.find("[B" + std::to_string(n) + "]", at);
    text.append(example, at, next - at);
    at = next;
    const int count = n == 24 ? lines - written : perGap;
    for (int i = 0; i < count; ++i, ++written) {
      const std::string number = std::to_string(written);
      switch (written % 4) {
      case 0:
      case 1:
        if (bulk == TBulk::Ascii)
          text += "; note " + number + " about the disc's contents, kept by every save\r\n";
        else
          text +=
              std::string(bulk == TBulk::ShiftJis ? kShiftJisNote : kUtf8Note) + number + "\r\n";
        break;
      case 2:
        text += "[Extra" + number + " section of another program]\r\n";
        break;
      default:
        text += "Name=value of a key that the menu does not know\r\n";
        break;
      }
    }
  }
  text.append(example, at, std::string::npos);
  if (bulk == TBulk::Utf8) return "\xEF\xBB\xBF" + text;
  if (bulk == TBulk::Utf16) return "\xFF\xFE" + Utf16Le(text);
  return text;
}

// Owns a folder of its own under a random name, so that runs at the same time do not share a file.
// Not copyable, as the first copy destroyed would delete the folder under the other.
class TBenchFile {
public:
  explicit TBenchFile(const std::string& text) {
    std::random_device seed;
    folder_ = std::filesystem::temp_directory_path() /
              ("vornel-bench-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(folder_);
    file_ = folder_ / "VORNEL.dat";
    // Binary mode keeps each \r\n as written, and the temporary stream closes at the end of the
    // statement, before anything reads the file.
    std::ofstream(file_, std::ios::binary) << text;
  }
  TBenchFile(const TBenchFile&) = delete;
  TBenchFile& operator=(const TBenchFile&) = delete;
  ~TBenchFile() {
    // The overload with an error code does not throw when the removal fails, as a destructor must
    // not.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::filesystem::path& File() const { return file_; }
  std::uintmax_t Size() const { return std::filesystem::file_size(file_); }

private:
  std::filesystem::path folder_, file_;
};

// Call after the timing loop, when the iteration count is final: the store's totals are divided by
// it, so 1 means one call per pass.
void Report(benchmark::State& state, const TCountingStore& store, std::uintmax_t size) {
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["reads/op"] = static_cast<double>(store.Reads) / iterations;
  state.counters["replaces/op"] = static_cast<double>(store.Replaces) / iterations;
  state.counters["file_bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void Load(benchmark::State& state, const std::string& text) {
  const TBenchFile file(text);
  auto store = std::make_shared<TCountingStore>();
  const TIniFile ini(file.File(), store);
  for (auto _ : state) {
    // A fresh model each pass, so no load starts from the previous one's result; making and
    // destroying it is part of the time.
    TMenuModel model;
    ReadIniFile(model, ini, "Tavrelix");
    benchmark::DoNotOptimize(model);
  }
  Report(state, *store, file.Size());
}

void Save(benchmark::State& state, const std::string& text) {
  const TBenchFile file(text);
  auto store = std::make_shared<TCountingStore>();
  const TIniFile ini(file.File(), store);
  TMenuModel model;
  ReadIniFile(model, ini, "Tavrelix");
  // Drops the reads of the untimed load above, so that reads/op covers the saves alone.
  store->Reads = 0;
  for (auto _ : state)
    WriteIniFile(model, ini);
  // The size is taken after the loop, so it is that of the file as the saves left it.
  Report(state, *store, file.Size());
}

void BM_LoadExample(benchmark::State& state) {
  Load(state, ExampleText());
}
void BM_SaveExample(benchmark::State& state) {
  Save(state, ExampleText());
}
// About 1 MB: 20,000 comment and unknown-section lines.
void BM_Load1MB(benchmark::State& state) {
  Load(state, LargeText(20000));
}
void BM_Save1MB(benchmark::State& state) {
  Save(state, LargeText(20000));
}

// About 1 MB with Japanese comments in each encoding the launcher reads.
void BM_Load1MBShiftJis(benchmark::State& state) {
  Load(state, LargeText(20000, TBulk::ShiftJis));
}
void BM_Save1MBShiftJis(benchmark::State& state) {
  Save(state, LargeText(20000, TBulk::ShiftJis));
}
void BM_Load1MBUtf8(benchmark::State& state) {
  Load(state, LargeText(20000, TBulk::Utf8));
}
void BM_Save1MBUtf8(benchmark::State& state) {
  Save(state, LargeText(20000, TBulk::Utf8));
}
void BM_Load1MBUtf16(benchmark::State& state) {
  Load(state, LargeText(20000, TBulk::Utf16));
}
void BM_Save1MBUtf16(benchmark::State& state) {
  Save(state, LargeText(20000, TBulk::Utf16));
}

// Time against the number of extra lines, to show that it grows linearly.
void BM_LoadLines(benchmark::State& state) {
  Load(state, LargeText(static_cast<int>(state.range(0))));
  // Gives the library the N that Complexity fits the times against.
  state.SetComplexityN(state.range(0));
}
void BM_SaveLines(benchmark::State& state) {
  Save(state, LargeText(static_cast<int>(state.range(0))));
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LoadExample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveExample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load1MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save1MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load1MBShiftJis)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save1MBShiftJis)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load1MBUtf8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save1MBUtf8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load1MBUtf16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save1MBUtf16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLines)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveLines)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main, so it stands outside the unnamed namespace.
BENCHMARK_MAIN();
