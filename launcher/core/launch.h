// What a click on a command button and the read-me item do, with the platform
// behind small seams: the window passes the real question box, shell and close
// request, the tests a recording stand-in.
#pragma once

#include "core/menudata.h"
#include "core/target.h"
#include "base/path.h"

#include <cstdint>
#include <functional>
#include <string>

// One start through the shell. With the entry's defaults it is exactly the
// shell's "open" of the command, with no working folder.
struct TShellRequest {
  std::string Verb = "open";
  std::string File;
  std::string Parameters; // never null, possibly empty
  TPath Directory;        // empty: none
  std::int32_t Show = 1;

  bool operator==(const TShellRequest&) const = default;
};

enum class TShellResult {
  Handled,   // started, or failed with the shell's own message
  NoProgram, // nothing opens the target, and the shell said nothing
};

struct TLaunchServices {
  // Asks a yes/no question owned by the launcher window; true for Yes.
  std::function<bool(const std::string& question)> Ask;
  // Hands a request to the shell. With quietNoProgram the shell keeps its
  // message for a target that no program opens and NoProgram tells it;
  // without, every failure is the shell's to report, as is any other failure
  // with it. The result is otherwise not examined.
  std::function<TShellResult(const TShellRequest& request, bool quietNoProgram)> Open;
  // Opens a document by its path, without parameters.
  std::function<void(const TPath& document, std::int32_t show)> OpenDocument;
  // Requests the close of the launcher window (its close handler runs now).
  std::function<void()> Close;
  // Reads a file's attribute bits (kInvalidFileAttributes for a missing one).
  TAttributeReader ReadAttributes;
  // The machine the targets are chosen for.
  TMachine Machine = TMachine::X86;
};

// The show code of a maximised window.
inline constexpr std::int32_t kShowMaximized = 3;

// A command button's click on its entry: the target is the one for the
// machine; an empty one starts nothing and asks nothing; otherwise the
// question, when the entry has one, must be answered Yes before the shell gets
// the target, with the entry's verb and working folder. A working folder that
// does not exist is refused with TError naming it, and nothing starts. When no
// program opens the target, the entry's fallback program is started with the
// target as its parameter. The Exit flag closes the window afterwards in every
// other case.
void RunCommand(const TCommand& entry, const TLaunchServices& services, const TPath& programFolder);

// The refusal of a working folder that does not exist.
class TMissingFolderError : public TError {
public:
  explicit TMissingFolderError(const TPath& folder);
};

// The read-me beside the program, whatever the current directory.
TPath ReadMePath(const TPath& programFolder);
// Opens it maximised.
void OpenReadMe(const TPath& programFolder, const TLaunchServices& services);
