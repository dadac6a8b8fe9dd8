// The sound commands the game sends through mciSendStringA, read alike by every backend that plays them itself:
// "play <file>", "stop <file>", "pause <file>", "resume <file>" and "setaudio <file> volume to <0-1000>".
#pragma once

#include <string>

namespace platform {

// MCI's volume scale: 1000 plays a file as recorded.
constexpr int MCI_FULL_VOLUME = 1000;

struct MciCommand {
  enum class Verb { Play, Stop, Pause, Resume, SetVolume };
  Verb verb = Verb::Play;
  std::string name;  // the file, as the command wrote it
  int volume = 0;    // SetVolume's, held to 0 to MCI_FULL_VOLUME
};

// False for any other command, or one of these without its file or with a volume that is no number.
bool ParseMciCommand(const std::string& command, MciCommand& parsed);

// The key a device is known by: MCI names compare without regard to case.
std::string MciKey(const std::string& name);

}  // namespace platform
