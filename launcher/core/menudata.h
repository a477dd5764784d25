// The menu model (the window-level settings and the 24 button entries) and the
// menu file that stores it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/fileencoding.h"
#include "core/inifile.h"
#include "base/path.h"

// The settings of one menu button.
struct TCommand {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::string Command;
  std::string Param;
  std::string Caption;
  bool Visible = false;
  std::int32_t TabOrder = 0;
  std::int32_t Show = 0;
  bool Exit = false;
  std::string Hint;
  bool MsgFlag = false;
  std::string MsgText;
  // What the button does when its target file is missing: "show", "disable"
  // or "hide" as the file spells it (TargetMissingAction reads it).
  std::string IfMissing;
  // The targets on 64-bit and on ARM64 Windows; empty falls back to Command.
  std::string Command64;
  std::string CommandArm64;
  // Started with the target as its parameter when no program opens the target.
  std::string Fallback;
  // The shell verb; empty is "open".
  std::string Verb;
  // The started program's working folder; empty leaves it to the shell.
  std::string Directory;
  // The picture left of the caption: an icon or picture file, or "*" for the
  // icon the shell shows for the target; empty shows none.
  std::string Icon;

  bool operator==(const TCommand&) const = default;
};

// Entries 1 to 23 belong to the command buttons, entry 24 to the Exit button.
inline constexpr int kCommandCount = 24;

// The 24 entries, indexed by the entry number 1 to 24.
class TCommands {
public:
  // Throws TError for a number outside 1 to 24.
  TCommand& operator[](int n);
  const TCommand& operator[](int n) const;

  bool operator==(const TCommands&) const = default;

private:
  std::array<TCommand, kCommandCount> entries_{};
};

// Where entry n sits when the menu file gives no position: three columns of
// eight, 136 pixels apart across and 32 down, starting at (24, 24).
std::int32_t DefaultLeft(int n);
std::int32_t DefaultTop(int n);
inline constexpr std::int32_t kDefaultButtonWidth = 129;
inline constexpr std::int32_t kDefaultButtonHeight = 25;

// Colour values in the platform's encoding: $00BBGGRR, or $80000000 plus a
// system colour number.
inline constexpr std::uint32_t kColorInfoBk = 0x80000018;

// The launcher window's design values: what the window shows before a menu
// file sets anything, and what the model holds before the load.
inline constexpr const char* kDesignTitle = "Form1";
inline constexpr std::int32_t kDesignClientWidth = 435;
inline constexpr std::int32_t kDesignClientHeight = 226;
inline constexpr std::uint32_t kDesignColor = kColorInfoBk;
inline constexpr const char* kDesignFontName = "ＭＳ Ｐゴシック";
inline constexpr std::int32_t kDesignFontSize = 10;     // points
inline constexpr std::int32_t kDesignFontHeight = -13;  // the same in pixels, at 96 per inch
inline constexpr std::uint8_t kDesignFontCharset = 128; // Shift-JIS

// The window's font as the model holds it.
class TMenuFont {
public:
  const std::string& Name() const { return name_; }
  // A name longer than 31 units keeps its first 31, in whole characters; the
  // units are what the menu file's encoding counts (CutToUnits). An empty name
  // is ignored.
  void SetName(std::string_view name, TTextEncoding encoding);

  std::int32_t Size() const { return size_; } // points
  void SetSize(std::int32_t points) { size_ = points; }

  std::uint8_t Charset() const { return charset_; }
  // Only the low 8 bits count: 384 gives 128.
  void SetCharset(std::int32_t charset) { charset_ = static_cast<std::uint8_t>(charset & 0xFF); }

  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  bool Italic() const { return italic_; }
  void SetItalic(bool italic) { italic_ = italic; }

  bool operator==(const TMenuFont&) const = default;

private:
  std::string name_ = kDesignFontName;
  std::int32_t size_ = kDesignFontSize;
  std::uint8_t charset_ = kDesignFontCharset;
  bool bold_ = false;
  bool italic_ = false;
};

inline constexpr std::size_t kFontNameLimit = 31;

// The menu model. Before the load the window-level values are the window's
// design values and every entry is all zero.
struct TMenuModel {
  std::string Title = kDesignTitle;
  std::int32_t ClientWidth = kDesignClientWidth;
  std::int32_t ClientHeight = kDesignClientHeight;
  std::uint32_t Color = kDesignColor;
  std::string ImageFile;
  std::int32_t ImageLeft = 0;
  std::int32_t ImageTop = 0;
  bool HideBar = false;
  std::string IconFile;
  TMenuFont Font;
  bool EditingEnabled = true; // the pop-up menu opens on a right click
  TCommands Commands;
  // The menu file's encoding as the load found it: what its texts can hold
  // (FindUnstorable) and how its limits count. Not a key of the file.
  TTextEncoding FileEncoding = TTextEncoding::ShiftJis;

  bool operator==(const TMenuModel&) const = default;
};

// Reads a file's attribute bits in the Windows encoding (kInvalidFileAttributes
// for a missing file); the launcher passes its platform call, tests a stand-in.
using TAttributeReader = std::function<std::uint32_t(const TPath&)>;
