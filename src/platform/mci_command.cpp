/*
 * Turns one command string into an MciCommand: the text is trimmed, its first word is matched
 * without case against a table of verbs, and the rest becomes the file name. Only the volume
 * command splits that rest further, into a name and a number. Names keep the spelling of the
 * command, so callers that compare them need MciKey.
 */
#include "platform/mci_command.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {
namespace {

std::string Trimmed(const std::string& text) {
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
  return first < last ? std::string(first, last) : std::string();
}

// "<name> volume to <n>".
bool ParseVolume(const std::string& arguments, MciCommand& parsed) {
  constexpr const char* KEYWORDS = " volume to ";
  // The search runs on a lower-cased copy of the same length, so the position holds in arguments
  // too. The last match counts: "a.mid volume to 1500" splits at 5 into the name "a.mid" and 1500,
  // which is held to 1000.
  const size_t keywords = MciKey(arguments).rfind(KEYWORDS);
  if (keywords == std::string::npos || keywords == 0) return false;
  const std::string number = Trimmed(arguments.substr(keywords + std::strlen(KEYWORDS)));
  char* end = nullptr;
  const long volume = std::strtol(number.c_str(), &end, 10);
  // An empty number would pass the end test, so it is refused separately.
  if (number.empty() || *end != '\0') return false;
  parsed.name = arguments.substr(0, keywords);
  parsed.volume = static_cast<int>(std::clamp<long>(volume, 0, MCI_FULL_VOLUME));
  return true;
}

}  // namespace

std::string MciKey(const std::string& name) {
  std::string key = name;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  return key;
}

bool ParseMciCommand(const std::string& command, MciCommand& parsed) {
  constexpr std::pair<const char*, MciCommand::Verb> VERBS[] = {{"play", MciCommand::Verb::Play},
                                                                {"stop", MciCommand::Verb::Stop},
                                                                {"pause", MciCommand::Verb::Pause},
                                                                {"resume", MciCommand::Verb::Resume},
                                                                {"setaudio", MciCommand::Verb::SetVolume}};
  const std::string trimmed = Trimmed(command);
  const size_t verbEnd = trimmed.find_first_of(" \t");
  // The text is already trimmed, so a blank found here has something after it and the arguments
  // below cannot be empty.
  if (verbEnd == std::string::npos) return false;
  const std::string verb = MciKey(trimmed.substr(0, verbEnd));
  const std::string arguments = Trimmed(trimmed.substr(verbEnd));
  for (const auto& [word, kind] : VERBS) {
    if (verb != word) continue;
    parsed.verb = kind;
    if (kind == MciCommand::Verb::SetVolume) return ParseVolume(arguments, parsed);
    parsed.name = arguments;
    return true;
  }
  return false;
}

}  // namespace platform
