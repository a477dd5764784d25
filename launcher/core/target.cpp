#include "core/target.h"

#include "base/bytetext.h"
#include "base/fileio.h"
#include "core/paths.h"

TMachine MachineFromCode(std::uint16_t code) {
  switch (code) {
  case 0x8664:
    return TMachine::X64;
  case 0xAA64:
    return TMachine::Arm64;
  default:
    return TMachine::X86;
  }
}

TMachine MachineFromArchitecture(std::uint16_t architecture) {
  switch (architecture) {
  case 9:
    return TMachine::X64;
  case 12:
    return TMachine::Arm64;
  default:
    return TMachine::X86;
  }
}

const std::string& ChooseTarget(const TCommand& entry, TMachine machine) {
  if (machine == TMachine::Arm64 && !entry.CommandArm64.empty()) return entry.CommandArm64;
  if (machine != TMachine::X86 && !entry.Command64.empty()) return entry.Command64;
  return entry.Command;
}

TMissingAction MissingActionOf(std::string_view word) {
  const std::string upper = UpperAscii(word);
  if (upper == "DISABLE") return TMissingAction::Disable;
  if (upper == "HIDE") return TMissingAction::Hide;
  return TMissingAction::Show;
}

bool NamesFile(std::string_view target) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const bool drive = target.size() >= 2 && letter(target[0]) && target[1] == ':';
  return IsProgramRelative(target) || drive || target.starts_with("\\\\");
}

TButtonState ButtonStateOf(const TCommand& entry, TMachine machine, const TPath& programFolder,
                           const TAttributeReader& readAttributes) {
  TButtonState state{entry.Visible, true};
  const TMissingAction action = MissingActionOf(entry.IfMissing);
  if (action == TMissingAction::Show) return state;
  const std::string& target = ChooseTarget(entry, machine);
  if (target.empty() || !NamesFile(target)) return state;
  if (readAttributes(ProgramPath(target, programFolder)) != kInvalidFileAttributes) return state;
  if (action == TMissingAction::Hide)
    state.Visible = false;
  else
    state.Enabled = false;
  return state;
}
