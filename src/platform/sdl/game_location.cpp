// The data and profile locations of a build folder, an unpacked folder, an installed game or the command line.
#include "platform/sdl/game_location.h"

#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Compared without regard to case, so "Data/x", "DATA/x" and "data/x" all name the game's data
// folder.
constexpr const char* DATA_COMPONENT = "data";
constexpr const char* PROFILE_NAME = "profiles.dat";
constexpr const char* SETTINGS_NAME = "settings.ini";
constexpr const char* DESYNC_NAME = "desync.txt";
constexpr const char* IMAGE_FOLDER = "Image";
// Taken from the executable's folder: an executable in /usr/bin gives /usr/share/durnavel once
// Normal has folded the "..".
constexpr const char* INSTALLED_DATA = "../share/durnavel";
constexpr const char* USER_DATA_FOLDER = ".local/share";
constexpr const char* USER_CONFIG_FOLDER = ".config";
constexpr const char* USER_GAME_FOLDER = "durnavel";
constexpr mode_t PRIVATE_FOLDER = 0700;

// While its paths are empty, MapGamePath hands every relative path back unchanged, so files are
// found from the working directory.
GameLocation gLocation;

// The error_code overload makes a missing or unreadable folder count as false instead of throwing.
bool HoldsPictures(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder / IMAGE_FOLDER, error);
}

// Works on the text of the path: a relative one is completed from the working directory, and
// symbolic links are not followed.
fs::path Normal(const fs::path& path) { return fs::absolute(path).lexically_normal(); }

// The user's data or configuration folder as the XDG base directories define them: a relative $XDG_... does not
// count.
fs::path UserFolder(const std::string& xdgFolder, const std::string& home, const char* homeFolder) {
  if (!xdgFolder.empty() && fs::path(xdgFolder).is_absolute()) return xdgFolder;
  if (!home.empty()) return fs::path(home) / homeFolder;
  // An empty result tells ChooseGameLocation to fall back to a place beside the other files.
  return {};
}

fs::path UserDataFolder(const LocationInputs& inputs) {
  return UserFolder(inputs.xdgDataHome, inputs.home, USER_DATA_FOLDER);
}

fs::path UserConfigFolder(const LocationInputs& inputs) {
  return UserFolder(inputs.xdgConfigHome, inputs.home, USER_CONFIG_FOLDER);
}

fs::path ShippedProfileFile() {
  return (gLocation.dataFolder.empty() ? fs::path("Data") : gLocation.dataFolder) / PROFILE_NAME;
}

// Each missing folder on the way is made private to the user.
void MakeFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code error;
  // Collects the missing folders from the deepest up. With only /home/u present,
  // /home/u/.local/share yields .local/share, then .local, and the loop below creates them in
  // reverse, since mkdir makes one level at a time.
  for (fs::path step = folder; !step.empty() && !fs::exists(step, error); step = step.parent_path()) {
    missing.push_back(step);
    // The parent of "/" is "/" itself, so without this the walk could loop forever.
    if (step == step.parent_path()) break;
  }
  for (auto step = missing.rbegin(); step != missing.rend(); ++step) mkdir(step->c_str(), PRIVATE_FOLDER);
}

// By the names alone: the folder itself or one below it.
bool IsInside(const fs::path& path, const fs::path& folder) {
  // For folder /a/b, the path /a/b gives ".", /a/b/c gives "c" and /a/x gives "../x". An empty
  // result means the two cannot be related and counts as outside.
  const fs::path relative = Normal(path).lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && strncasecmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

}  // namespace

GameLocation ChooseGameLocation(const LocationInputs& inputs, bool& found) {
  GameLocation location;
  const fs::path besideExecutable = inputs.executableFolder / "Data";
  const fs::path installed = inputs.executableFolder / INSTALLED_DATA;
  if (!inputs.dataOverride.empty()) {
    // An override is taken even when it holds no pictures; the caller learns that only from found.
    location.dataFolder = Normal(inputs.dataOverride);
  } else if (HoldsPictures(besideExecutable)) {
    location.dataFolder = Normal(besideExecutable);
  } else if (HoldsPictures(installed)) {
    location.dataFolder = Normal(installed);
    location.installed = true;
  }
  found = location.dataFolder.empty() ? HoldsPictures("Data") : HoldsPictures(location.dataFolder);

  if (!inputs.profileOverride.empty()) {
    location.profileFile = Normal(inputs.profileOverride);
  } else if (location.installed && !UserDataFolder(inputs).empty()) {
    location.profileFile = Normal(UserDataFolder(inputs) / USER_GAME_FOLDER / PROFILE_NAME);
  } else if (!location.dataFolder.empty()) {
    location.profileFile = location.dataFolder / PROFILE_NAME;
    // Neither a data home nor a home folder is usable, so the profile path falls inside the
    // installed tree, where PrepareFolderToWrite refuses to write.
    location.noProfileFolder = location.installed;
  }

  // A profile override does not move an installed game's settings; in the other cases they follow
  // the profile's folder.
  if (location.installed && !UserConfigFolder(inputs).empty()) {
    location.settingsFile = Normal(UserConfigFolder(inputs) / USER_GAME_FOLDER / SETTINGS_NAME);
  } else if (!location.profileFile.empty()) {
    location.settingsFile = location.profileFile.parent_path() / SETTINGS_NAME;
  }
  return location;
}

void UseGameLocation(const GameLocation& location) { gLocation = location; }

const GameLocation& CurrentGameLocation() { return gLocation; }

void ResetGameLocation() { gLocation = {}; }

// Splits the result into a base folder and the rest below it. With data folder /opt/g,
// "Data/Image/a.bmp" becomes "/opt/g" and "Image/a.bmp".
MappedGamePath MapGamePath(const std::string& path) {
  const bool absolute = !path.empty() && path.front() == '/';
  if (absolute) return {"/", path};
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  const std::string below = slash == std::string::npos ? "" : path.substr(slash + 1);
  if (strcasecmp(first.c_str(), DATA_COMPONENT) != 0) return {"", path};
  const bool inDataFolder = below.find('/') == std::string::npos;
  // The profile and settings files and their companions (the new file of a save) go wherever those files are.
  for (const auto& [name, file] : {std::pair{PROFILE_NAME, &gLocation.profileFile},
                                    std::pair{SETTINGS_NAME, &gLocation.settingsFile}}) {
    if (file->empty() || !inDataFolder || !StartsWithNoCase(below, name)) continue;
    // Keeps what follows the known name: with the profile at /home/u/me.dat,
    // "Data/profiles.dat.new" becomes "me.dat.new" in /home/u.
    const std::string suffix = below.substr(std::string(name).size());
    return {file->parent_path(), file->filename().string() + suffix};
  }
  // A network match's desync report is the player's to send, so it goes beside their profiles, where the game may
  // write, and not into an installed data folder.
  if (!gLocation.profileFile.empty() && inDataFolder && StartsWithNoCase(below, DESYNC_NAME)) {
    return {gLocation.profileFile.parent_path(), below};
  }
  if (!gLocation.dataFolder.empty()) return {gLocation.dataFolder, below};
  return {"", path};
}

FILE* OpenLocatedFile(const std::string& resolvedPath, const char* mode) {
  const fs::path path = resolvedPath;
  const bool reading = mode[0] == 'r';
  if (!reading && !PrepareFolderToWrite(resolvedPath)) return nullptr;
  FILE* file = OpenRegularFile(resolvedPath, mode);
  // Until the player has a profile file of their own, reads come from the one in the data folder.
  // Only ENOENT leads there, so a profile that exists but cannot be opened is not silently
  // replaced by the shipped one.
  if (file == nullptr && errno == ENOENT && reading && path == gLocation.profileFile && path != ShippedProfileFile()) {
    file = OpenRegularFile(ShippedProfileFile().string(), mode);
  }
  return file;
}

bool InInstalledTree(const std::string& resolvedPath) {
  return gLocation.installed && IsInside(fs::path(resolvedPath).parent_path(), gLocation.dataFolder);
}

bool PrepareFolderToWrite(const std::string& resolvedPath) {
  const fs::path folder = fs::path(resolvedPath).parent_path();
  // Checked before any folder is made, so a refused write leaves the installed tree untouched;
  // errno carries the reason to the caller.
  if (InInstalledTree(resolvedPath)) {
    errno = EROFS;
    return false;
  }
  // Only the profile's and settings' folders are created on demand. For any other path true does
  // not promise that the folder exists, and the open that follows reports it missing.
  for (const fs::path& file : {gLocation.profileFile, gLocation.settingsFile}) {
    if (!file.empty() && folder == file.parent_path()) {
      MakeFolders(folder);
      break;
    }
  }
  return true;
}

}  // namespace platform
