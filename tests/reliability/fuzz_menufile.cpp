// Fuzzes the menu file's reading and the save that follows it: any bytes must
// load without a fault, the text kept in memory must read the same as the
// bytes it would write, and the save must keep every line it does not write.
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <string>
#include <string_view>

#include "fuzzsupport.h"
#include "keptlines.h"
#include "core/menudata.h"
#include "core/menufile.h"

namespace {

TMenuModel Load(const TIniText& ini) {
  TMenuModel model;
  ReadIniFile(model, ini, "Tavrelix");
  return model;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // One extra key write, named and valued by the input, before the file.
  const std::string section = input.ConsumeRandomLengthString(16);
  const std::string key = input.ConsumeRandomLengthString(16);
  const std::string value = input.ConsumeRandomLengthString(64);
  const std::string file = input.ConsumeRemainingBytesAsString();

  // The load through the menu file object, the save on the text in memory.
  const TIniFile ini("menu.dat", std::make_shared<TMemoryStore>(file));
  TMenuModel model;
  ReadIniFile(model, ini, "Tavrelix");
  TIniText text(file);
  try {
    WriteIniFile(model, text);
  } catch (const TMenuTextError& error) {
    // The file's own values are all the file can hold; only a Shift-JIS file
    // whose other characters all look like UTF-8 may refuse a write.
    Require(!error.Char() && text.Encoding() == TTextEncoding::ShiftJis,
            "the save refused a value of the file's own");
  }
  Require(LostLine(file, text.Bytes()).empty(), "the save lost a line it does not write");
  Require(text.Encoding() == DetectEncoding(text.Bytes()),
          "after the save the text's encoding is not what its bytes read as");

  // The text after the writes reads the same whether it is kept in memory
  // with its index or parsed afresh from its bytes.
  text.WriteString(section, key, value);
  const TIniText fresh(text.Bytes());
  Require(text.ReadString(section, key, "\x01") == fresh.ReadString(section, key, "\x01"),
          "a written key reads back differently after a fresh parse");
  Require(Load(text) == Load(fresh), "the model reads differently after a fresh parse");
  return 0;
}
