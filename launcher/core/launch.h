// What a click on a command button and the read-me item do, with the platform
// behind small seams: the window passes the real question box, shell and close
// request, the tests a recording stand-in.
#pragma once

#include "core/menudata.h"
#include "base/path.h"

#include <cstdint>
#include <functional>
#include <string>

struct TLaunchServices {
  // Asks a yes/no question owned by the launcher window; true for Yes.
  std::function<bool(const std::string& question)> Ask;
  // Hands a command with its parameters (never null, possibly empty) and show
  // code to the shell's "open" verb; the shell's result is not examined.
  std::function<void(const std::string& command, const std::string& parameters, std::int32_t show)>
      Open;
  // Opens a document by its path, without parameters.
  std::function<void(const TPath& document, std::int32_t show)> OpenDocument;
  // Requests the close of the launcher window (its close handler runs now).
  std::function<void()> Close;
};

// The show code of a maximised window.
inline constexpr std::int32_t kShowMaximized = 3;

// A command button's click on its entry: an empty command starts nothing and
// asks nothing; otherwise the question, when the entry has one, must be
// answered Yes before the shell gets the command. The Exit flag closes the
// window afterwards in every case.
void RunCommand(const TCommand& entry, const TLaunchServices& services);

// The read-me beside the program, whatever the current directory.
TPath ReadMePath(const TPath& programFolder);
// Opens it maximised.
void OpenReadMe(const TPath& programFolder, const TLaunchServices& services);
