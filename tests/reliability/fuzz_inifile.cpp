// Fuzzes the INI engine on its own: any bytes as a file, then a few key reads
// and writes named by the input, each made both on the text kept in memory
// with its index and through the menu file object, which reads and replaces
// the whole file each time. Both must agree at every step (a write refused by
// one is refused by the other), and with a fresh parse of the bytes, whose
// encoding is the text's.
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <string>

#include "fuzzsupport.h"
#include "core/inifile.h"

namespace {

// One key written through the file as the save writes it: the file read
// afresh, the key written, the file replaced.
bool WriteThroughFile(const TIniFile& ini, const std::string& section, const std::string& key,
                      const std::string& value) {
  std::optional<TIniText> text = ini.LoadForSave();
  return text && text->WriteString(section, key, value) && ini.Save(*text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int steps = input.ConsumeIntegralInRange(1, 6);
  struct TStep {
    bool write;
    std::string section, key, value;
  } plan[6];
  for (int i = 0; i < steps; ++i) {
    plan[i].write = input.ConsumeBool();
    plan[i].section = input.ConsumeRandomLengthString(12);
    plan[i].key = input.ConsumeRandomLengthString(12);
    if (plan[i].write) plan[i].value = input.ConsumeRandomLengthString(40);
  }
  const std::string file = input.ConsumeRemainingBytesAsString();

  auto store = std::make_shared<TMemoryStore>(file);
  const TIniFile ini("menu.dat", store);
  TIniText text(file);
  Require(text.Bytes() == file, "parsing changed the text");
  Require(text.Encoding() == DetectEncoding(file), "the text's encoding is not the file's");
  for (int i = 0; i < steps; ++i) {
    const TStep& step = plan[i];
    if (step.write) {
      const std::string before = text.Bytes();
      const bool written = text.WriteString(step.section, step.key, step.value);
      Require(WriteThroughFile(ini, step.section, step.key, step.value) == written,
              "a write through the file and in memory went differently");
      Require(store->Bytes() == text.Bytes(), "writes through the file and in memory differ");
      Require(text.Encoding() == DetectEncoding(text.Bytes()),
              "after a write the text's encoding is not what its bytes read as");
      if (!written) Require(text.Bytes() == before, "a refused write changed the text");
    }
    const std::string value = text.ReadString(step.section, step.key, "\x01");
    Require(value.size() <= kIniValueLimit, "a value longer than the limit");
    Require(value == ini.Load().ReadString(step.section, step.key, "\x01"),
            "reads through the file and in memory differ");
    Require(value == TIniText(text.Bytes()).ReadString(step.section, step.key, "\x01"),
            "a read differs after a fresh parse");
  }
  return 0;
}
