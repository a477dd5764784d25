// Which of a button's targets this machine runs, and how a button whose
// target file is missing shows.
#pragma once

#include "core/menudata.h"
#include "base/path.h"

#include <cstdint>
#include <string>
#include <string_view>

// The architecture of the machine itself, not of the running program: a
// 32-bit launcher on 64-bit Windows runs on an X64 machine.
enum class TMachine { X86, X64, Arm64 };

// The machine from the native machine code the system reports (the PE
// header's machine numbers); any other code is taken for X86.
TMachine MachineFromCode(std::uint16_t code);
// The machine from the native processor architecture number, for systems
// that cannot report the machine code; any other number is taken for X86.
TMachine MachineFromArchitecture(std::uint16_t architecture);

// The entry's target on the machine: on ARM64 CommandArm64, else Command64,
// else Command; on x64 Command64, else Command; on x86 Command. An empty
// target starts nothing.
const std::string& ChooseTarget(const TCommand& entry, TMachine machine);

enum class TMissingAction { Show, Disable, Hide };
// "show", "disable" or "hide" in any ASCII case; any other text is Show.
TMissingAction MissingActionOf(std::string_view word);

// Whether a target names a file the launcher can look for: a program-relative
// path, or one with a drive ("C:\...", "D:x") or on a server ("\\host\...").
// A bare command ("notepad.exe") or an address is the shell's to find.
bool NamesFile(std::string_view target);

// How a command button shows: its own visibility, unless its target names a
// file that is missing and the entry says to hide or disable it then.
struct TButtonState {
  bool Visible = true;
  bool Enabled = true;
  bool operator==(const TButtonState&) const = default;
};
TButtonState ButtonStateOf(const TCommand& entry, TMachine machine, const TPath& programFolder,
                           const TAttributeReader& readAttributes);
