// The menu model read from a menu file and written back to it, key by key
// through the key rows.
#pragma once

#include "base/error.h"
#include "base/fileencoding.h"
#include "base/path.h"
#include "core/inifile.h"
#include "core/menudata.h"

#include <optional>
#include <string_view>

// The load: sets every value of the model from the text, with the documented
// defaults; applicationTitle is the title's default. Never fails.
void ReadIniFile(TMenuModel& model, const TIniText& ini, std::string_view applicationTitle);
// Reads the file once and loads it; a missing file gives every default.
void ReadIniFile(TMenuModel& model, const TIniFile& ini, std::string_view applicationTitle);

// The save's key writes, in their order; NoEdit is never written. Throws
// TMenuTextError, for the first value that the text's encoding cannot hold;
// the keys before it are then written.
void WriteIniFile(const TMenuModel& model, TIniText& ini);

// The menu file could not be written: "%s に書き込めません" with the full path.
class TMenuWriteError : public TError {
public:
  explicit TMenuWriteError(const TPath& file);
};

// A value that the menu file's encoding cannot take: it holds a character
// that the encoding cannot hold, or its Shift-JIS bytes would leave the whole
// file reading as UTF-8. The editor refuses such texts, so this guards only
// what reached the model another way. Its text names the value as the
// messages do, "[B2] Hint"; it tells the character and the encoding, and the
// launcher words the message from them.
class TMenuTextError : public TError {
public:
  // c is the character the encoding cannot hold, none for a value whose
  // Shift-JIS bytes would leave the whole file reading as UTF-8.
  TMenuTextError(std::string_view section, std::string_view key, std::optional<char32_t> c,
                 TTextEncoding encoding);

  std::optional<char32_t> Char() const noexcept { return char_; }
  TTextEncoding Encoding() const noexcept { return encoding_; }

private:
  std::optional<char32_t> char_;
  TTextEncoding encoding_;
};

// The save: starts from the file as it is now, applies every key write and
// replaces the file in one step. Throws TMenuWriteError when that fails, and
// the file is then left as it was.
void WriteIniFile(const TMenuModel& model, const TIniFile& ini);
