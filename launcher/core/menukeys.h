// Every key of the menu file, described once: its name, its kind, its
// default, the model value it holds and its place in the save. The load, the
// defaults of an entry, the save and the guide's key tables all follow these
// rows; a key is added by adding its row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/fileencoding.h"

struct TCommand;
struct TMenuModel;

enum class TKeyKind {
  Text,    // the text as it stands
  Integer, // a decimal or $-hex integer
  Flag,    // an integer: 0 is false, anything else true; written 0 or 1
  Color,   // an integer, written as $ and hex digits
};

// Where a key's default comes from: the value a missing key, or a number out
// of the key's range, reads as.
enum class TKeyDefault {
  Value,            // the row's own number, or the empty text
  GridLeft,         // entry n's column in the grid of three columns of eight
  GridTop,          // entry n's row in that grid
  EntryNumber,      // entry n's number, as text
  ApplicationTitle, // the program's title
  Unchanged,        // the model keeps what it holds (the design font)
};

// When the save writes a key. The order of the writes decides where a new key
// lands in the file, so it is part of the saved bytes.
enum class TKeySave {
  BeforeButtons, // with [Form]'s window keys, before the [Bn] sections
  AfterButtons,  // the font keys, after them
  Never,         // read only
};

// One key of a section whose values live in a Record (TMenuModel for [Form],
// TCommand for [Bn]). A number key has GetNumber and SetNumber, a text key
// GetText and SetText.
template <class Record> struct TMenuKey {
  std::string_view Name;
  TKeyKind Kind = TKeyKind::Text;
  TKeyDefault DefaultFrom = TKeyDefault::Value;
  std::int32_t DefaultValue = 0;
  // A number below this reads as the default.
  std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
  // The units of the menu file's encoding that a text keeps (0: the file's
  // own limit); the model cuts a longer one in whole characters.
  std::size_t Limit = 0;
  TKeySave Save = TKeySave::BeforeButtons;
  // Written only where the file holds the key or the value is not the
  // default, so that a file without it saves as it did before the key was.
  bool WrittenWhenSet = false;

  std::int32_t (*GetNumber)(const Record&) = nullptr;
  void (*SetNumber)(Record&, std::int32_t) = nullptr;
  const std::string& (*GetText)(const Record&) = nullptr;
  void (*SetText)(Record&, std::string_view, TTextEncoding) = nullptr;

  constexpr TMenuKey Default(std::int32_t value) const {
    return With(&TMenuKey::DefaultValue, value);
  }
  constexpr TMenuKey Default(TKeyDefault from) const { return With(&TMenuKey::DefaultFrom, from); }
  constexpr TMenuKey AtLeast(std::int32_t lowest) const { return With(&TMenuKey::Lowest, lowest); }
  constexpr TMenuKey Keeps(std::size_t units) const { return With(&TMenuKey::Limit, units); }
  constexpr TMenuKey Saved(TKeySave when) const { return With(&TMenuKey::Save, when); }
  constexpr TMenuKey OnlyWhenSet() const { return With(&TMenuKey::WrittenWhenSet, true); }

private:
  // The row with one field changed: rows are written as a chain of these.
  template <class T> constexpr TMenuKey With(T TMenuKey::*field, T value) const {
    TMenuKey key = *this;
    key.*field = value;
    return key;
  }
};

using TFormKey = TMenuKey<TMenuModel>;
using TCommandKey = TMenuKey<TCommand>;

// The keys of [Form] in the guide's order, and of [Bn] in the save's order.
std::span<const TFormKey> FormKeys();
std::span<const TCommandKey> CommandKeys();

// A key's default number and default text, for entry n (numbers: 0 for a key
// without an entry) of a model whose program is titled applicationTitle.
template <class Record>
std::int32_t DefaultNumber(const TMenuKey<Record>& key, const Record& current, int n);
template <class Record>
std::string DefaultText(const TMenuKey<Record>& key, const Record& current, int n,
                        std::string_view applicationTitle);

// Rows made from a member of the record: the kind, and the getter and setter
// over that member.
namespace menukey {

template <class T> struct TMemberOf;
template <class R, class V> struct TMemberOf<V R::*> {
  using Record = R;
  using Value = V;
};
template <auto Member> using TRecordOf = typename TMemberOf<decltype(Member)>::Record;
template <auto Member> using TValueOf = typename TMemberOf<decltype(Member)>::Value;

template <auto Member>
constexpr TMenuKey<TRecordOf<Member>> Number(std::string_view name, TKeyKind kind) {
  TMenuKey<TRecordOf<Member>> key;
  key.Name = name;
  key.Kind = kind;
  key.GetNumber = [](const TRecordOf<Member>& record) {
    return static_cast<std::int32_t>(record.*Member);
  };
  key.SetNumber = [](TRecordOf<Member>& record, std::int32_t value) {
    if constexpr (std::is_same_v<TValueOf<Member>, bool>)
      record.*Member = value != 0;
    else
      record.*Member = static_cast<TValueOf<Member>>(value);
  };
  return key;
}

template <auto Member> constexpr TMenuKey<TRecordOf<Member>> Integer(std::string_view name) {
  return Number<Member>(name, TKeyKind::Integer);
}
template <auto Member> constexpr TMenuKey<TRecordOf<Member>> Flag(std::string_view name) {
  return Number<Member>(name, TKeyKind::Flag);
}
template <auto Member> constexpr TMenuKey<TRecordOf<Member>> Color(std::string_view name) {
  return Number<Member>(name, TKeyKind::Color);
}
template <auto Member> constexpr TMenuKey<TRecordOf<Member>> Text(std::string_view name) {
  TMenuKey<TRecordOf<Member>> key;
  key.Name = name;
  key.GetText = [](const TRecordOf<Member>& record) -> const std::string& {
    return record.*Member;
  };
  key.SetText = [](TRecordOf<Member>& record, std::string_view text, TTextEncoding) {
    record.*Member = std::string(text);
  };
  return key;
}

} // namespace menukey
