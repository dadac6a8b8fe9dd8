// One table of options drives the parsing, the usage text and the manual page, so an option is one row.
#include "platform/sdl/command_line.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <utility>

#include "platform/network_options.h"
#include "platform/sdl/game_location.h"
#include "platform/sdl/picture_options.h"
#include "platform/scripted_services.h"
#include "platform/services.h"
#include "platform/win32.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* PROGRAM = "durnavel";
// The width option names are padded to in the usage. A longer name is not cut but pushes its help
// text to the right.
constexpr int HELP_COLUMN = 22;

// One row of the table. ParseCommandLine uses the names, value and apply; PrintUsage and
// PrintManualOptions use the texts. A switch, or an optional value left out, reaches apply as an
// empty string.
struct Option {
  const char* name;
  const char* shortName;  // nullptr when there is none
  const char* value;      // what the value is called in the usage; nullptr for a switch
  const char* help;       // the usage's line, which opens the manual's paragraph too
  const char* manual;     // what the manual adds; may be empty
  bool (*apply)(CommandLine& commandLine, const std::string& value);  // false: the value is refused
  bool valueOptional = false;  // may be left out; then a following argument is its value only if it is a number
};

bool Accept(bool& flag) {
  flag = true;
  return true;
}

// Overwrites an earlier answer without complaint; ParseCommandLine compares the answers before and
// after to find a contradiction.
bool AnswerQuestion(CommandLine& commandLine, bool windowMode) {
  commandLine.windowMode = windowMode;
  return true;
}

// The empty text of "--data=" is refused, because an empty field later means that the option was
// not given.
bool TakeText(std::string& field, const std::string& value) {
  field = value;
  return !value.empty();
}

bool TakeScaling(CommandLine& commandLine, const std::string& value) {
  for (size_t scaling = 0; scaling < std::size(SCALING_NAMES); ++scaling) {
    if (value != SCALING_NAMES[scaling]) continue;
    // The position in SCALING_NAMES becomes the enumerator's value, so the names must stay in the
    // order of Scaling.
    commandLine.scaling = static_cast<Scaling>(scaling);
    return true;
  }
  return false;
}

bool TakeLanguage(CommandLine& commandLine, const std::string& value) {
  if (value != "sk" && value != "en") return false;
  commandLine.language = value;
  return true;
}

bool TakeWindowScale(CommandLine& commandLine, const std::string& value) {
  // One character is read as one digit, so "3" gives 3 and "10" is refused by its length. This
  // works only while LARGEST_WINDOW_SCALE is at most 9.
  if (value.size() != 1 || value[0] < '0' || value[0] > '0' + LARGEST_WINDOW_SCALE) return false;
  commandLine.windowScale = value[0] - '0';
  return true;
}

bool TakeFrameCap(CommandLine& commandLine, const std::string& value) {
  constexpr size_t LONGEST = 4;
  // The length limit keeps stoi within int, so it cannot throw. Leading zeros count towards it:
  // "0060" gives 60, "00060" is refused.
  if (value.empty() || value.size() > LONGEST || value.find_first_not_of("0123456789") != std::string::npos) return false;
  const int framesPerSecond = std::stoi(value);
  if (framesPerSecond > FRAME_CAP_LARGEST) return false;
  commandLine.frameCap = framesPerSecond;
  return true;
}

bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The row order is the order of the usage and the manual. Help texts carry no full stop, as
// PrintManualOptions adds one, while manual texts bring their own.
constexpr Option OPTIONS[] = {
    {"--help", "-h", nullptr, "show this help and exit", "",
     [](CommandLine& c, const std::string&) { return Accept(c.showHelp); }},
    {"--version", nullptr, nullptr, "show the version and exit", "",
     [](CommandLine& c, const std::string&) { return Accept(c.showVersion); }},
    {"--window", nullptr, nullptr, "play in a window; the start-up question is not asked", "",
     [](CommandLine& c, const std::string&) { return AnswerQuestion(c, true); }},
    {"--fullscreen", nullptr, nullptr, "play full screen; the start-up question is not asked",
     "The display's own resolution is kept. Cannot be given with --window.",
     [](CommandLine& c, const std::string&) { return AnswerQuestion(c, false); }},
    {"--data", nullptr, "DIR", "read the pictures and sounds from DIR/Image and DIR/Sound",
     "Unless --profiles is given too, the profiles are kept in DIR/profiles.dat. A DIR without an Image folder is "
     "refused.",
     [](CommandLine& c, const std::string& value) { return TakeText(c.dataFolder, value); }},
    {"--profiles", nullptr, "FILE", "read and write the profiles in FILE",
     "FILE must be a regular file or not exist yet; a folder, a device or a pipe is refused.",
     [](CommandLine& c, const std::string& value) { return TakeText(c.profileFile, value); }},
    {"--scaling", nullptr, "MODE", "enlarge the picture sharp (the default), smooth or nearest",
     "sharp: the whole multiple just above the size, then smoothly down to it; smooth: blended all the way; "
     "nearest: no blending. The choice is remembered.",
     TakeScaling},
    {"--scale", nullptr, "N", "open the window at N times 640 x 480 (1 to 8) instead of the desktop's choice",
     "0 goes back to the desktop's choice. A window that would not fit on the desktop opens at the largest multiple "
     "that does, and a line on standard error says so. The choice is remembered.",
     TakeWindowScale},
    {"--fps", nullptr, "N", "draw at most N frames a second (0 to 1000; 0: no cap)",
     "The default, 64, is the rate the game's clock moves at: a match plays the same at any cap of 64 or more, and "
     "a lower cap slows it down. The choice is remembered.",
     TakeFrameCap},
    {"--language", nullptr, "LANG", "speak sk (Slovak) or en (English) from now on",
     "Without it, the game speaks the language chosen last, or at the first start the system's: Slovak for a Slovak "
     "or Czech locale, English for any other.",
     TakeLanguage},
    {"--host", nullptr, "[PORT]", "wait for a player to join over the network, on UDP port PORT (27960 unless given)",
     "The waiting screen shows the port. Open it for UDP in a firewall between the two machines.",
     [](CommandLine& c, const std::string& value) { return TakeHostPort(c.network, value); }, true},
    {"--join", nullptr, "HOST[:PORT]", "join the network game waiting at HOST (on port 27960 unless given)",
     "HOST is a name or an IPv4 address.",
     [](CommandLine& c, const std::string& value) { return TakeJoinAddress(c.network, value); }},
    {"--play-as", nullptr, "NICKNAME", "in a network game, play with that profile, ready at once",
     "\"UI Predator\" or \"UI Robocop\" leaves the seat to a computer opponent, so a match can run unattended.",
     [](CommandLine& c, const std::string& value) { return TakePlayAs(c.network, value); }},
    {"--wins", nullptr, "N", "the wins a match needs (1 to 10), instead of the settings screen's", "",
     [](CommandLine& c, const std::string& value) { return TakeWins(c.network, value); }},
    {"--detail", nullptr, "LEVEL", "the map detail: low, medium, good or high, instead of the settings screen's",
     "In a network game the host's wins and detail hold for both machines.",
     [](CommandLine& c, const std::string& value) { return TakeDetail(c.network, value); }},
    {"--own-view", nullptr, nullptr, "in a network game, show only your own view, enlarged",
     "It is remembered, as the settings screen's network view.",
     [](CommandLine& c, const std::string&) { return Accept(c.ownView); }},
};

// Gives "-h, --help" for a switch and "--data DIR" for an option with a value. The value must stay
// last, because PrintManualOptions cuts it off the end.
std::string Shown(const Option& option) {
  std::string shown = option.shortName ? std::string(option.shortName) + ", " : "";
  shown += option.name;
  if (option.value) shown += std::string(" ") + option.value;
  return shown;
}

void PrintUsage(std::ostream& stream) {
  stream << "Usage: " << PROGRAM << " [OPTION]...\n"
         << "A two-player tank game for one keyboard or two gamepads.\n\n";
  for (const Option& option : OPTIONS) {
    // The width applies only to the next item written, so it is set again for each row.
    stream << "  " << std::left << std::setw(HELP_COLUMN) << Shown(option) << option.help << '\n';
  }
}

// The pointer leads into the constant table and stays valid; null means no such option. Names must
// match in full and in case.
const Option* FindOption(const std::string& name) {
  for (const Option& option : OPTIONS) {
    if (name == option.name || (option.shortName && name == option.shortName)) return &option;
  }
  return nullptr;
}

// Roff takes a plain '-' for a hyphen: the dashes of an option name must be written as minus signs, the hyphen of
// a word ("start-up") stays one.
std::string Roff(const std::string& text) {
  std::string escaped;
  for (size_t index = 0; index < text.size(); ++index) {
    const char c = text[index];
    // A dash counts as part of an option name at the start, after a space or after another dash:
    // "--play-as" becomes "\-\-play-as", where the dash inside the name stays plain.
    const bool optionDash = c == '-' && (index == 0 || text[index - 1] == ' ' || text[index - 1] == '-');
    if (optionDash || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// An unset variable and an empty one both give "", so callers cannot tell them apart.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

fs::path ExecutableFolder() {
  std::error_code error;
  // When the link cannot be read the path is empty, and so is its parent; no exception is thrown.
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

// A named profile path the game may read, replace and set aside: a regular file, or nothing yet.
bool ProfilePathIsSafe(const std::string& path) {
  std::error_code error;
  // Links are followed, so a link to a regular file is accepted. A status that cannot be found out
  // has neither type below and is refused.
  const fs::file_status status = fs::status(path, error);
  return status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular;
}

}  // namespace

// Reads the arguments from left to right and stops at the first one refused. Nothing outside the
// result and the two streams changes here; ApplyCommandLine puts the choices into effect. An exit
// code in the result marks a refusal, the help or the version.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  CommandLine commandLine;
  // Returns a copy of the command line with the exit code set, so each check can refuse and leave
  // in one statement.
  const auto refuse = [&](const std::string& reason) {
    err << PROGRAM << ": " << reason << "\n";
    PrintUsage(err);
    commandLine.exitCode = BAD_COMMAND_LINE_EXIT;
    return commandLine;
  };
  std::optional<std::string> questionAnsweredBy;
  for (size_t index = 0; index < arguments.size(); ++index) {
    std::string name = arguments[index];
    std::optional<std::string> value;
    // Only the long form is split, and at the first equals sign: "--data=a=b" gives the value
    // "a=b", while "-h=1" stays whole and is unknown.
    if (const size_t equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    const Option* option = FindOption(name);
    if (option == nullptr) return refuse("unknown option '" + arguments[index] + "'");
    // Tests whether a value was given, not whether it has text, so "--help=" is refused too.
    if (option->value == nullptr && value) return refuse("option '" + name + "' takes no value");
    if (option->value != nullptr && !value && option->valueOptional) {
      // In "--host 5000" the number is taken as the port; in "--host --wins 3" the next argument
      // is left to be read as an option. A port written after an equals sign skips this test and
      // is judged by apply.
      if (index + 1 < arguments.size() && IsNumber(arguments[index + 1])) value = arguments[++index];
    } else if (option->value != nullptr && !value) {
      if (index + 1 == arguments.size()) return refuse("option '" + name + "' needs " + option->value);
      // Taken whatever it looks like: "--data --window" names a folder called "--window". The
      // increment keeps the loop from reading the value as an option.
      value = arguments[++index];
    }
    const std::optional<bool> answerBefore = commandLine.windowMode;
    if (!option->apply(commandLine, value.value_or(""))) {
      // The value is present whenever apply refuses: switches accept every time, and --host
      // accepts the empty text it gets when its port is left out.
      return refuse("option '" + name + "' does not take '" + *value + "'");
    }
    // Giving the same answer twice is allowed. For "--window --fullscreen" the answer goes from
    // true to false, and the message names both options.
    if (answerBefore && commandLine.windowMode != answerBefore) {
      return refuse("options '" + *questionAnsweredBy + "' and '" + name + "' contradict each other");
    }
    if (commandLine.windowMode && !answerBefore) questionAnsweredBy = name;
  }
  // Handled after the loop, so a bad argument is refused even when --help comes before it. Help
  // goes before the version when both are given.
  if (commandLine.showHelp) {
    PrintUsage(out);
    commandLine.exitCode = 0;
  } else if (commandLine.showVersion) {
    out << PROGRAM << " " << DURNAVEL_VERSION << "\n";
    commandLine.exitCode = 0;
  }
  return commandLine;
}

// Returns an exit code when the game must not start, otherwise nothing. Both refusals come before
// the first preset, so a refused command line changes no setting.
std::optional<int> ApplyCommandLine(const CommandLine& commandLine, std::ostream& err) {
  if (!commandLine.profileFile.empty() && !ProfilePathIsSafe(commandLine.profileFile)) {
    err << PROGRAM << ": --profiles " << commandLine.profileFile
        << " is not a regular file; name a profile file, or a file that does not exist yet\n";
    return BAD_COMMAND_LINE_EXIT;
  }
  // The choice of folders gets all it needs from outside in one struct, with empty text standing
  // for an option or variable that is not set.
  const LocationInputs inputs{ExecutableFolder(), commandLine.dataFolder, commandLine.profileFile,
                              Environment("XDG_DATA_HOME"), Environment("HOME"), Environment("XDG_CONFIG_HOME")};
  bool found = false;
  const GameLocation location = ChooseGameLocation(inputs, found);
  // A folder named by the user must hold the data, so this ends the start. Without --data, missing
  // data is only reported below and the start goes on.
  if (!found && !commandLine.dataFolder.empty()) {
    err << PROGRAM << ": --data " << commandLine.dataFolder
        << " does not hold the game's data (no Image folder in it)\n";
    return BAD_COMMAND_LINE_EXIT;
  }
  if (!found) {
    err << PROGRAM << ": no game data (an Image folder) beside the executable, in ../share/durnavel from it or"
        << " in ./Data; name its folder with --data DIR\n";
  }
  if (location.noProfileFolder) {
    err << PROGRAM << ": neither XDG_DATA_HOME nor HOME names a folder for the profiles: they are read from "
        << location.profileFile.string() << " and not saved, nor are the settings; name a file with --profiles FILE\n";
  }
  UseGameLocation(location);
  // With neither --window nor --fullscreen no answer is preset, and the start-up question is still
  // asked.
  if (commandLine.windowMode) PresetNextQuestion(*commandLine.windowMode ? IDYES : IDNO);
  PresetNetworkRequest(commandLine.network);
  // The presets take plain numbers, so the scaling is converted while an option not given stays
  // without a value.
  PresetPictureOptions(commandLine.scaling ? std::optional<int>(static_cast<int>(*commandLine.scaling)) : std::nullopt,
                       commandLine.windowScale);
  PresetFrameCapOption(commandLine.frameCap);
  PresetLanguageOption(commandLine.language);
  PresetOwnViewOption(commandLine.ownView);
  return std::nullopt;
}

void PrintManualOptions(std::ostream& stream) {
  for (const Option& option : OPTIONS) {
    stream << ".TP\n";
    if (option.value) {
      // Cuts the value off the end but keeps the space before it: "--data DIR" gives "\-\-data "
      // in bold and DIR in italics. The quotes keep that space inside the first argument.
      stream << ".BI \"" << Roff(Shown(option).substr(0, Shown(option).size() - std::string(option.value).size()))
             << "\" " << option.value << "\n";
    } else {
      stream << ".B " << Roff(Shown(option)) << "\n";
    }
    std::string help = option.help;
    help[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(help[0])));
    stream << Roff(help) << ".";
    // Roff wants each sentence on a line of its own, to space it as a sentence.
    for (std::string manual = option.manual; !manual.empty();) {
      // Without another ". " the end is the last character, so the final sentence is written whole
      // with its own full stop.
      const size_t end = std::min(manual.find(". "), manual.size() - 1);
      stream << "\n" << Roff(manual.substr(0, end + 1));
      // Removes the sentence, its full stop and the space after it: "A. B." leaves "B.". The cap
      // at the size empties the text at the last sentence, which ends the loop.
      manual.erase(0, std::min(end + 2, manual.size()));
    }
    stream << "\n";
  }
}

}  // namespace platform
