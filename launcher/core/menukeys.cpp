#include "core/menukeys.h"

#include "core/inttext.h"
#include "core/menudata.h"

using namespace menukey;

namespace {

// [Form], in the guide's order. The font keys keep the design font wherever
// the file gives none, and are saved after the buttons.
constexpr TFormKey kFormKeys[] = {
    Text<&TMenuModel::Title>("Title").Default(TKeyDefault::ApplicationTitle),
    Integer<&TMenuModel::ClientWidth>("Width").Default(449),
    Integer<&TMenuModel::ClientHeight>("Height").Default(297),
    Color<&TMenuModel::Color>("Color").Default(static_cast<std::int32_t>(kColorInfoBk)),
    Text<&TMenuModel::ImageFile>("Image"),
    Integer<&TMenuModel::ImageLeft>("ImageLeft"),
    Integer<&TMenuModel::ImageTop>("ImageTop"),
    Flag<&TMenuModel::HideBar>("HideBar"),
    Text<&TMenuModel::IconFile>("Icon"),
    [] {
      TFormKey key;
      key.Name = "FontName";
      key.GetText = [](const TMenuModel& model) -> const std::string& { return model.Font.Name(); };
      key.SetText = [](TMenuModel& model, std::string_view name, TTextEncoding encoding) {
        model.Font.SetName(name, encoding);
      };
      return key.Default(TKeyDefault::Unchanged)
          .Keeps(kFontNameLimit)
          .Saved(TKeySave::AfterButtons);
    }(),
    [] {
      TFormKey key;
      key.Name = "FontSize";
      key.Kind = TKeyKind::Integer;
      key.GetNumber = [](const TMenuModel& model) { return model.Font.Size(); };
      key.SetNumber = [](TMenuModel& model, std::int32_t points) { model.Font.SetSize(points); };
      return key.Default(TKeyDefault::Unchanged).Saved(TKeySave::AfterButtons);
    }(),
    [] {
      TFormKey key;
      key.Name = "FontCharset";
      key.Kind = TKeyKind::Integer;
      key.GetNumber = [](const TMenuModel& model) -> std::int32_t { return model.Font.Charset(); };
      key.SetNumber = [](TMenuModel& model, std::int32_t charset) {
        model.Font.SetCharset(charset);
      };
      return key.Default(TKeyDefault::Unchanged).Saved(TKeySave::AfterButtons);
    }(),
    [] {
      TFormKey key;
      key.Name = "FontStyle";
      key.Kind = TKeyKind::Integer;
      key.GetNumber = [](const TMenuModel& model) {
        return (model.Font.Bold() ? 1 : 0) + (model.Font.Italic() ? 2 : 0);
      };
      // 1 bold, 2 italic, 3 both; any other value leaves the style as it is.
      key.SetNumber = [](TMenuModel& model, std::int32_t style) {
        if (style < 1 || style > 3) return;
        model.Font.SetBold((style & 1) != 0);
        model.Font.SetItalic((style & 2) != 0);
      };
      return key.Saved(TKeySave::AfterButtons);
    }(),
    [] {
      TFormKey key;
      key.Name = "NoEdit";
      key.Kind = TKeyKind::Integer;
      key.GetNumber = [](const TMenuModel& model) { return model.EditingEnabled ? 0 : 1; };
      // Exactly 1 switches editing off; no value switches it back on.
      key.SetNumber = [](TMenuModel& model, std::int32_t value) {
        if (value == 1) model.EditingEnabled = false;
      };
      return key.Saved(TKeySave::Never);
    }(),
};

// [Bn], in the save's order. A negative position or a size below 1 falls
// back to the default, key by key. The keys after Hint are written only where
// they are set, so older menu files save byte for byte as before.
constexpr TCommandKey kCommandKeys[] = {
    Integer<&TCommand::Left>("Left").Default(TKeyDefault::GridLeft).AtLeast(0),
    Integer<&TCommand::Top>("Top").Default(TKeyDefault::GridTop).AtLeast(0),
    Integer<&TCommand::Width>("Width").Default(kDefaultButtonWidth).AtLeast(1),
    Integer<&TCommand::Height>("Height").Default(kDefaultButtonHeight).AtLeast(1),
    Integer<&TCommand::TabOrder>("TabOrder").Default(-1),
    Text<&TCommand::Caption>("Caption").Default(TKeyDefault::EntryNumber),
    Text<&TCommand::Command>("Command"),
    Text<&TCommand::Param>("Param"),
    Flag<&TCommand::Visible>("Visible").Default(1),
    Integer<&TCommand::Show>("Show").Default(1),
    Flag<&TCommand::Exit>("Exit"),
    Flag<&TCommand::MsgFlag>("MsgFlag"),
    Text<&TCommand::MsgText>("MsgText"),
    Text<&TCommand::Hint>("Hint"),
    Text<&TCommand::IfMissing>("IfMissing").OnlyWhenSet(),
    Text<&TCommand::Command64>("Command64").OnlyWhenSet(),
    Text<&TCommand::CommandArm64>("CommandArm64").OnlyWhenSet(),
    Text<&TCommand::Fallback>("Fallback").OnlyWhenSet(),
    Text<&TCommand::Verb>("Verb").OnlyWhenSet(),
    Text<&TCommand::Directory>("Directory").OnlyWhenSet(),
    Text<&TCommand::Icon>("Icon").OnlyWhenSet(),
};

} // namespace

std::span<const TFormKey> FormKeys() {
  return kFormKeys;
}

std::span<const TCommandKey> CommandKeys() {
  return kCommandKeys;
}

template <class Record>
std::int32_t DefaultNumber(const TMenuKey<Record>& key, const Record& current, int n) {
  switch (key.DefaultFrom) {
  case TKeyDefault::GridLeft:
    return DefaultLeft(n);
  case TKeyDefault::GridTop:
    return DefaultTop(n);
  case TKeyDefault::Unchanged:
    return key.GetNumber(current);
  default:
    return key.DefaultValue;
  }
}

template <class Record>
std::string DefaultText(const TMenuKey<Record>& key, const Record& current, int n,
                        std::string_view applicationTitle) {
  switch (key.DefaultFrom) {
  case TKeyDefault::EntryNumber:
    return IntToStr(n);
  case TKeyDefault::ApplicationTitle:
    return std::string(applicationTitle);
  case TKeyDefault::Unchanged:
    return key.GetText(current);
  default:
    return {};
  }
}

template std::int32_t DefaultNumber(const TFormKey&, const TMenuModel&, int);
template std::int32_t DefaultNumber(const TCommandKey&, const TCommand&, int);
template std::string DefaultText(const TFormKey&, const TMenuModel&, int, std::string_view);
template std::string DefaultText(const TCommandKey&, const TCommand&, int, std::string_view);
