// The game's command line: the options a Linux player expects, read before the game starts.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/picture_layout.h"
#include "platform/services.h"

namespace platform {

struct CommandLine {
  std::optional<int> exitCode;     // set when the program ends here: help, version, or a bad command line
  std::optional<bool> windowMode;  // the answer to the start-up question, which is then not asked
  std::string dataFolder;
  std::string profileFile;
  std::optional<Scaling> scaling;
  std::optional<int> windowScale;  // 0: the desktop's size decides
  std::optional<int> frameCap;  // frames a second, FRAME_CAP_NONE for no cap
  std::string language;  // "sk" or "en"; empty: the remembered or the system's
  NetworkRequest network;
  bool ownView = false;  // a network match shows only this machine's view
  bool showHelp = false;
  bool showVersion = false;
};

constexpr int BAD_COMMAND_LINE_EXIT = 2;

// Reads the arguments after the program name. Help and version go to `out`; a bad option prints its reason and the
// usage to `err` and sets exit code 2.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// Makes the command line's choices the platform's: where the files are, the start-up question's answer, the language,
// how the picture is scaled and the frame cap. A data folder without the game's pictures or a profile path that is
// neither a regular file nor free is refused on `err` before any file is touched, and the exit code is returned; a
// missing default data folder is only reported.
std::optional<int> ApplyCommandLine(const CommandLine& commandLine, std::ostream& err);

// The options as the manual page's OPTIONS section, in roff, from the same table as the usage.
void PrintManualOptions(std::ostream& stream);

}  // namespace platform
