// One table of options drives the parsing and the usage text, so an option is one row.
#include "platform/sdl/command_line.h"

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <utility>

#include "platform/sdl/game_location.h"
#include "platform/sdl/picture_options.h"
#include "platform/scripted_services.h"
#include "platform/services.h"
#include "platform/win32.h"

namespace platform {
namespace {

constexpr const char* PROGRAM = "durnavel";
constexpr int BAD_COMMAND_LINE = 2;
constexpr int HELP_COLUMN = 18;
constexpr int LARGEST_WINDOW_SCALE = 8;

struct Option {
  const char* name;
  const char* value;  // what the value is called in the usage; nullptr for a switch
  const char* help;
  bool (*apply)(CommandLine& commandLine, const std::string& value);  // false: the value is refused
};

bool Accept(bool& flag) {
  flag = true;
  return true;
}

bool AnswerQuestion(CommandLine& commandLine, bool windowMode) {
  commandLine.windowMode = windowMode;
  return true;
}

bool TakeText(std::string& field, const std::string& value) {
  field = value;
  return !value.empty();
}

bool TakeScaling(CommandLine& commandLine, const std::string& value) {
  constexpr std::pair<const char*, Scaling> NAMES[] = {
      {"sharp", Scaling::Sharp}, {"smooth", Scaling::Smooth}, {"nearest", Scaling::Nearest}};
  for (const auto& [name, scaling] : NAMES) {
    if (value != name) continue;
    commandLine.scaling = scaling;
    return true;
  }
  return false;
}

bool TakeWindowScale(CommandLine& commandLine, const std::string& value) {
  if (value.size() != 1 || value[0] < '1' || value[0] > '0' + LARGEST_WINDOW_SCALE) return false;
  commandLine.windowScale = value[0] - '0';
  return true;
}

bool TakeFrameCap(CommandLine& commandLine, const std::string& value) {
  constexpr size_t LONGEST = 4;
  if (value.empty() || value.size() > LONGEST || value.find_first_not_of("0123456789") != std::string::npos) return false;
  const int framesPerSecond = std::stoi(value);
  if (framesPerSecond > FRAME_CAP_LARGEST) return false;
  commandLine.frameCap = framesPerSecond;
  return true;
}

constexpr Option OPTIONS[] = {
    {"--help", nullptr, "show this help and exit", [](CommandLine& c, const std::string&) { return Accept(c.showHelp); }},
    {"--version", nullptr, "show the version and exit",
     [](CommandLine& c, const std::string&) { return Accept(c.showVersion); }},
    {"--window", nullptr, "play in a window; the start-up question is not asked",
     [](CommandLine& c, const std::string&) { return AnswerQuestion(c, true); }},
    {"--fullscreen", nullptr, "play full screen; the start-up question is not asked",
     [](CommandLine& c, const std::string&) { return AnswerQuestion(c, false); }},
    {"--data", "DIR", "read the pictures and sounds from DIR/Image and DIR/Sound",
     [](CommandLine& c, const std::string& value) { return TakeText(c.dataFolder, value); }},
    {"--profiles", "FILE", "read and write the profiles in FILE",
     [](CommandLine& c, const std::string& value) { return TakeText(c.profileFile, value); }},
    {"--scaling", "MODE", "enlarge the picture sharp (the default), smooth or nearest", TakeScaling},
    {"--scale", "N", "open the window at N times 640 x 480 (1 to 8) instead of the desktop's choice",
     TakeWindowScale},
    {"--fps", "N", "draw at most N frames a second (0: no cap, up to 1000; the default 64 is the game's own clock)",
     TakeFrameCap},
};

void PrintUsage(std::ostream& stream) {
  stream << "Usage: " << PROGRAM << " [OPTION]...\n"
         << "A two-player tank game for one keyboard or two gamepads.\n\n";
  for (const Option& option : OPTIONS) {
    const std::string shown = std::string(option.name) + (option.value ? std::string(" ") + option.value : "");
    stream << "  " << std::left << std::setw(HELP_COLUMN) << shown << option.help << '\n';
  }
}

const Option* FindOption(const std::string& name) {
  for (const Option& option : OPTIONS) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  CommandLine commandLine;
  const auto refuse = [&](const std::string& reason) {
    err << PROGRAM << ": " << reason << "\n";
    PrintUsage(err);
    commandLine.exitCode = BAD_COMMAND_LINE;
    return commandLine;
  };
  for (size_t index = 0; index < arguments.size(); ++index) {
    std::string name = arguments[index];
    std::optional<std::string> value;
    if (const size_t equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    const Option* option = FindOption(name);
    if (option == nullptr) return refuse("unknown option '" + arguments[index] + "'");
    if (option->value == nullptr && value) return refuse("option '" + name + "' takes no value");
    if (option->value != nullptr && !value) {
      if (index + 1 == arguments.size()) return refuse("option '" + name + "' needs " + option->value);
      value = arguments[++index];
    }
    if (!option->apply(commandLine, value.value_or(""))) {
      return refuse("option '" + name + "' does not take '" + *value + "'");
    }
  }
  if (commandLine.showHelp) {
    PrintUsage(out);
    commandLine.exitCode = 0;
  } else if (commandLine.showVersion) {
    out << PROGRAM << " " << DURNAVEL_VERSION << "\n";
    commandLine.exitCode = 0;
  }
  return commandLine;
}

void ApplyCommandLine(const CommandLine& commandLine) {
  if (commandLine.windowMode) PresetNextQuestion(*commandLine.windowMode ? IDYES : IDNO);
  if (commandLine.scaling) SetScaling(*commandLine.scaling);
  if (commandLine.windowScale > 0) SetWindowScale(commandLine.windowScale);
  if (commandLine.frameCap) SetFrameCap(*commandLine.frameCap);
  const LocationInputs inputs{ExecutableFolder(), commandLine.dataFolder, commandLine.profileFile,
                              Environment("XDG_DATA_HOME"), Environment("HOME")};
  bool found = false;
  UseGameLocation(ChooseGameLocation(inputs, found));
  if (!found) {
    std::cerr << PROGRAM << ": no game data (an Image folder) beside the executable, in ../share/durnavel from it or"
              << " in ./Data; name its folder with --data DIR\n";
  }
}

}  // namespace platform
