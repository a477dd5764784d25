#include "core/menudata.h"

#include "base/bytetext.h"
#include "core/inttext.h"

namespace {

const std::string kForm = "Form";

std::string SectionOf(int n) {
  return Concat({"B", IntToStr(n)});
}

std::int32_t ReadInteger(const TIniText& ini, std::string_view section, std::string_view key,
                         std::int32_t def) {
  return ParseMenuInteger(ini.ReadString(section, key, "")).value_or(def);
}

bool ReadBool(const TIniText& ini, std::string_view section, std::string_view key, bool def) {
  return ReadInteger(ini, section, key, def ? 1 : 0) != 0;
}

// The error for a value that the text's encoding could not take.
[[noreturn]] void Refuse(const TIniText& ini, std::string_view section, std::string_view key,
                         std::string_view value) {
  if (const auto refused = FindUnstorable(value, ini.Encoding()))
    throw TMenuTextError(section, key, refused->Char, ini.Encoding());
  throw TMenuTextError(section, key, ini.Encoding());
}

void WriteString(TIniText& ini, std::string_view section, std::string_view key,
                 std::string_view value) {
  if (!ini.WriteString(section, key, value)) Refuse(ini, section, key, value);
}

void WriteInteger(TIniText& ini, std::string_view section, std::string_view key,
                  std::int32_t value) {
  WriteString(ini, section, key, IntToStr(value));
}

void WriteBool(TIniText& ini, std::string_view section, std::string_view key, bool value) {
  WriteString(ini, section, key, value ? "1" : "0");
}

} // namespace

TCommand& TCommands::operator[](int n) {
  if (n < 1 || n > kCommandCount) throw TError(Concat({"entry number ", IntToStr(n)}));
  return entries_[static_cast<std::size_t>(n - 1)];
}

const TCommand& TCommands::operator[](int n) const {
  if (n < 1 || n > kCommandCount) throw TError(Concat({"entry number ", IntToStr(n)}));
  return entries_[static_cast<std::size_t>(n - 1)];
}

std::int32_t DefaultLeft(int n) {
  return 24 + 136 * ((n - 1) / 8);
}
std::int32_t DefaultTop(int n) {
  return 24 + 32 * ((n - 1) % 8);
}

TCommand DefaultCommand(int n) {
  TCommand entry;
  entry.Left = DefaultLeft(n);
  entry.Top = DefaultTop(n);
  entry.Width = kDefaultButtonWidth;
  entry.Height = kDefaultButtonHeight;
  entry.Caption = IntToStr(n);
  entry.Visible = true;
  entry.TabOrder = -1;
  entry.Show = 1;
  return entry;
}

void TMenuFont::SetName(std::string_view name, TTextEncoding encoding) {
  if (!name.empty()) name_ = std::string(CutToUnits(name, encoding, kFontNameLimit));
}

void ReadIniFile(TMenuModel& model, const TIniText& ini, std::string_view applicationTitle) {
  model.FileEncoding = ini.Encoding();
  if (ReadInteger(ini, kForm, "NoEdit", 0) == 1) model.EditingEnabled = false;
  model.Title = ini.ReadString(kForm, "Title", applicationTitle);
  model.ClientWidth = ReadInteger(ini, kForm, "Width", 449);
  model.ClientHeight = ReadInteger(ini, kForm, "Height", 297);
  model.Color = static_cast<std::uint32_t>(
      ReadInteger(ini, kForm, "Color", static_cast<std::int32_t>(kColorInfoBk)));
  model.ImageFile = ini.ReadString(kForm, "Image", "");
  model.ImageLeft = ReadInteger(ini, kForm, "ImageLeft", 0);
  model.ImageTop = ReadInteger(ini, kForm, "ImageTop", 0);
  model.HideBar = ReadBool(ini, kForm, "HideBar", false);
  model.IconFile = ini.ReadString(kForm, "Icon", "");

  for (int n = 1; n <= kCommandCount; ++n) {
    const std::string section = SectionOf(n);
    TCommand& entry = model.Commands[n];
    // A negative position or a size below 1 falls back field by field.
    entry.Left = ReadInteger(ini, section, "Left", -1);
    if (entry.Left < 0) entry.Left = DefaultLeft(n);
    entry.Top = ReadInteger(ini, section, "Top", -1);
    if (entry.Top < 0) entry.Top = DefaultTop(n);
    entry.Width = ReadInteger(ini, section, "Width", -1);
    if (entry.Width <= 0) entry.Width = kDefaultButtonWidth;
    entry.Height = ReadInteger(ini, section, "Height", -1);
    if (entry.Height <= 0) entry.Height = kDefaultButtonHeight;
    entry.TabOrder = ReadInteger(ini, section, "TabOrder", -1);
    entry.Command = ini.ReadString(section, "Command", "");
    entry.Param = ini.ReadString(section, "Param", "");
    entry.Caption = ini.ReadString(section, "Caption", IntToStr(n));
    entry.Visible = ReadBool(ini, section, "Visible", true);
    entry.Show = ReadInteger(ini, section, "Show", 1);
    entry.Exit = ReadBool(ini, section, "Exit", false);
    entry.MsgFlag = ReadBool(ini, section, "MsgFlag", false);
    entry.MsgText = ini.ReadString(section, "MsgText", "");
    entry.Hint = ini.ReadString(section, "Hint", "");
  }

  // The font keeps its current values wherever the file gives none.
  model.Font.SetName(ini.ReadString(kForm, "FontName", model.Font.Name()), ini.Encoding());
  model.Font.SetSize(ReadInteger(ini, kForm, "FontSize", model.Font.Size()));
  model.Font.SetCharset(ReadInteger(ini, kForm, "FontCharset", model.Font.Charset()));
  const std::int32_t style = ReadInteger(ini, kForm, "FontStyle", 0);
  if (style >= 1 && style <= 3) {
    model.Font.SetBold((style & 1) != 0);
    model.Font.SetItalic((style & 2) != 0);
  }
}

void ReadIniFile(TMenuModel& model, const TIniFile& ini, std::string_view applicationTitle) {
  ReadIniFile(model, ini.Load(), applicationTitle);
}

void WriteIniFile(const TMenuModel& model, TIniText& ini) {
  WriteString(ini, kForm, "Title", model.Title);
  WriteInteger(ini, kForm, "Width", model.ClientWidth);
  WriteInteger(ini, kForm, "Height", model.ClientHeight);
  WriteString(ini, kForm, "Color", ColorToText(model.Color));
  WriteString(ini, kForm, "Image", model.ImageFile);
  WriteInteger(ini, kForm, "ImageLeft", model.ImageLeft);
  WriteInteger(ini, kForm, "ImageTop", model.ImageTop);
  WriteBool(ini, kForm, "HideBar", model.HideBar);
  WriteString(ini, kForm, "Icon", model.IconFile);

  for (int n = 1; n <= kCommandCount; ++n) {
    const std::string section = SectionOf(n);
    const TCommand& entry = model.Commands[n];
    WriteInteger(ini, section, "Left", entry.Left);
    WriteInteger(ini, section, "Top", entry.Top);
    WriteInteger(ini, section, "Width", entry.Width);
    WriteInteger(ini, section, "Height", entry.Height);
    WriteInteger(ini, section, "TabOrder", entry.TabOrder);
    WriteString(ini, section, "Caption", entry.Caption);
    WriteString(ini, section, "Command", entry.Command);
    WriteString(ini, section, "Param", entry.Param);
    WriteBool(ini, section, "Visible", entry.Visible);
    WriteInteger(ini, section, "Show", entry.Show);
    WriteBool(ini, section, "Exit", entry.Exit);
    WriteBool(ini, section, "MsgFlag", entry.MsgFlag);
    WriteString(ini, section, "MsgText", entry.MsgText);
    WriteString(ini, section, "Hint", entry.Hint);
  }

  // A name that the load cut from a longer one may hold U+FFFD for bytes that
  // are no character of the encoding. Such a name stays as the file has it: it
  // loads as the same name again.
  if (!ini.WriteString(kForm, "FontName", model.Font.Name())) {
    const std::string stored = ini.ReadString(kForm, "FontName", "");
    if (stored.empty() || CutToUnits(stored, ini.Encoding(), kFontNameLimit) != model.Font.Name())
      Refuse(ini, kForm, "FontName", model.Font.Name());
  }
  WriteInteger(ini, kForm, "FontSize", model.Font.Size());
  WriteInteger(ini, kForm, "FontCharset", model.Font.Charset());
  WriteInteger(ini, kForm, "FontStyle",
               (model.Font.Bold() ? 1 : 0) + (model.Font.Italic() ? 2 : 0));
}

TMenuWriteError::TMenuWriteError(const TPath& file)
    : TError(Concat({PathToText(file), " に書き込めません"})) {}

TMenuTextError::TMenuTextError(std::string_view section, std::string_view key, char32_t c,
                               TTextEncoding encoding)
    : TError([&] {
        std::string character;
        AppendUtf8(character, c);
        return Concat({"[", section, "] ", key, " の文字「", character, "」(", CodePointName(c),
                       ") は ", EncodingName(encoding), " のメニュー ファイルに書き込めません"});
      }()) {}

TMenuTextError::TMenuTextError(std::string_view section, std::string_view key,
                               TTextEncoding encoding)
    : TError(Concat({"[", section, "] ", key, " を書き込むと ", EncodingName(encoding),
                     " のメニュー ファイルが UTF-8 として読まれます"})) {}

void WriteIniFile(const TMenuModel& model, const TIniFile& ini) {
  TIniText text;
  if (!ini.LoadForSave(text)) throw TMenuWriteError(ini.FileName());
  WriteIniFile(model, text);
  if (!ini.Save(text)) throw TMenuWriteError(ini.FileName());
}

bool SaveConditionHolds(std::uint32_t attributes, bool editingEnabled) {
  return attributes != kInvalidFileAttributes && (attributes & kFileAttributeReadOnly) == 0 &&
         editingEnabled;
}

bool SaveConditionHolds(const TMenuModel& model, const TPath& file,
                        const TAttributeReader& readAttributes) {
  // Editing first: a menu with editing switched off never touches the file.
  return model.EditingEnabled && SaveConditionHolds(readAttributes(file), true);
}
