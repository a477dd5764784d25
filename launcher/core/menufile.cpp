#include "core/menufile.h"

#include "base/bytetext.h"
#include "core/inttext.h"
#include "core/menukeys.h"

namespace {

const std::string kForm = "Form";

std::string SectionOf(int n) {
  return Concat({"B", IntToStr(n)});
}

// The error for a value that the text's encoding could not take.
[[noreturn]] void Refuse(const TIniText& ini, std::string_view section, std::string_view key,
                         std::string_view value) {
  const std::optional<TRefusedChar> refused = FindUnstorable(value, ini.Encoding());
  throw TMenuTextError(section, key, refused ? std::optional(refused->Char) : std::nullopt,
                       ini.Encoding());
}

// One key's value from the text into the record; entry n's defaults (0 for
// [Form]).
template <class Record>
void ReadKey(const TMenuKey<Record>& key, Record& record, const TIniText& ini,
             std::string_view section, int n, std::string_view applicationTitle) {
  if (key.Kind == TKeyKind::Text) {
    key.SetText(record,
                ini.ReadString(section, key.Name, DefaultText(key, record, n, applicationTitle)),
                ini.Encoding());
    return;
  }
  const std::int32_t fallback = DefaultNumber(key, record, n);
  std::int32_t value = ParseMenuInteger(ini.ReadString(section, key.Name, "")).value_or(fallback);
  if (value < key.Lowest) value = fallback;
  key.SetNumber(record, value);
}

// Whether a key written only when set is at its default: entry n's, as the
// load gives it.
template <class Record> bool AtDefault(const TMenuKey<Record>& key, const Record& record, int n) {
  if (key.Kind == TKeyKind::Text) return key.GetText(record) == DefaultText(key, record, n, "");
  return key.GetNumber(record) == DefaultNumber(key, record, n);
}

template <class Record>
void WriteKey(const TMenuKey<Record>& key, const Record& record, TIniText& ini,
              std::string_view section, int n) {
  if (key.WrittenWhenSet && !ini.HasKey(section, key.Name) && AtDefault(key, record, n)) return;
  if (key.Kind != TKeyKind::Text) {
    const std::int32_t value = key.GetNumber(record);
    const std::string text = key.Kind == TKeyKind::Color
                                 ? ColorToText(static_cast<std::uint32_t>(value))
                                 : IntToStr(value);
    if (!ini.WriteString(section, key.Name, text)) Refuse(ini, section, key.Name, text);
    return;
  }
  const std::string& value = key.GetText(record);
  if (ini.WriteString(section, key.Name, value)) return;
  // A text that the load cut from a longer one may hold U+FFFD for bytes that
  // are no character of the encoding. Such a text stays as the file has it:
  // it loads as the same text again.
  if (key.Limit != 0) {
    const std::string stored = ini.ReadString(section, key.Name, "");
    if (!stored.empty() && CutToUnits(stored, ini.Encoding(), key.Limit) == value) return;
  }
  Refuse(ini, section, key.Name, value);
}

void WriteFormKeys(const TMenuModel& model, TIniText& ini, TKeySave when) {
  for (const TFormKey& key : FormKeys())
    if (key.Save == when) WriteKey(key, model, ini, kForm, 0);
}

} // namespace

void ReadIniFile(TMenuModel& model, const TIniText& ini, std::string_view applicationTitle) {
  model.FileEncoding = ini.Encoding();
  for (const TFormKey& key : FormKeys())
    ReadKey(key, model, ini, kForm, 0, applicationTitle);
  for (int n = 1; n <= kCommandCount; ++n) {
    const std::string section = SectionOf(n);
    for (const TCommandKey& key : CommandKeys())
      ReadKey(key, model.Commands[n], ini, section, n, applicationTitle);
  }
}

void ReadIniFile(TMenuModel& model, const TIniFile& ini, std::string_view applicationTitle) {
  ReadIniFile(model, ini.Load(), applicationTitle);
}

void WriteIniFile(const TMenuModel& model, TIniText& ini) {
  WriteFormKeys(model, ini, TKeySave::BeforeButtons);
  for (int n = 1; n <= kCommandCount; ++n) {
    const std::string section = SectionOf(n);
    for (const TCommandKey& key : CommandKeys())
      WriteKey(key, model.Commands[n], ini, section, n);
  }
  WriteFormKeys(model, ini, TKeySave::AfterButtons);
}

TMenuWriteError::TMenuWriteError(const TPath& file)
    : TError(Concat({PathToText(file), " に書き込めません"})) {}

TMenuTextError::TMenuTextError(std::string_view section, std::string_view key,
                               std::optional<char32_t> c, TTextEncoding encoding)
    : TError(Concat({"[", section, "] ", key})), char_(c), encoding_(encoding) {}

void WriteIniFile(const TMenuModel& model, const TIniFile& ini) {
  std::optional<TIniText> text = ini.LoadForSave();
  if (!text) throw TMenuWriteError(ini.FileName());
  WriteIniFile(model, *text);
  if (!ini.Save(*text)) throw TMenuWriteError(ini.FileName());
}
