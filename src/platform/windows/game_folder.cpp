// The executable's folder as the game's working folder, so that a command prompt elsewhere or a shortcut with another
// "Start in" finds Data\ all the same; and the user's application data for the player's own files when Data\ is
// read-only (Program Files).
#include "platform/windows/game_folder.h"

#include <cstring>
#include <string>

#include "platform/win32.h"

namespace {

constexpr const char* DATA_PREFIX = "data\\";
constexpr const char* PROFILE_NAME = "profiles.dat";  // and its companions, named by a suffix
constexpr const char* DESYNC_NAME = "desync.txt";
constexpr const char* USER_FOLDER = "\\Durnavel";

std::string ExecutableFolder() {
  char path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return "";
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of("\\/"));
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The game opens every file by a path relative to the working folder (the sound system's command strings among
// them), so the executable's folder is made the working folder once, before WinMain, when it holds the pictures.
// A test executable has no Data\ beside it and keeps the folder its test chose.
bool EnterExecutableFolder() {
  const std::string folder = ExecutableFolder();
  return !folder.empty() && IsFolder(folder + "\\Data\\Image") && SetCurrentDirectoryA(folder.c_str());
}

[[maybe_unused]] const bool ENTERED_EXECUTABLE_FOLDER = EnterExecutableFolder();

// Whether a new file can be made in Data\ now: the only sure answer, as rights, read-only media and folder
// redirection all decide it.
bool DataFolderTakesFiles() {
  const std::string probe = "Data\\.write-test" + std::to_string(GetCurrentProcessId());
  HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

std::string UserProfileFolder() {
  char appData[MAX_PATH + 1] = {};
  const DWORD length = GetEnvironmentVariableA("APPDATA", appData, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return "";
  return std::string(appData, length) + USER_FOLDER;
}

}  // namespace

namespace platform {

std::string UserFilePath(const std::string& windowsPath, const std::string& userFolder) {
  const size_t prefix = std::strlen(DATA_PREFIX);
  if (windowsPath.size() <= prefix || _strnicmp(windowsPath.c_str(), DATA_PREFIX, prefix) != 0) return "";
  const std::string name = windowsPath.substr(prefix);
  const bool profiles = _strnicmp(name.c_str(), PROFILE_NAME, std::strlen(PROFILE_NAME)) == 0;
  // The desync report is the player's to send with a bug report, so it goes where the player may write.
  const bool desyncReport = _stricmp(name.c_str(), DESYNC_NAME) == 0;
  if (!(profiles || desyncReport) || name.find('\\') != std::string::npos) return "";
  return userFolder + "\\" + name;
}

std::string MovedUserFilePath(const std::string& windowsPath) {
  if (UserFilePath(windowsPath, "").empty()) return "";
  if (!IsFolder("Data") || DataFolderTakesFiles()) return "";
  const std::string folder = UserProfileFolder();
  if (folder.empty()) return "";
  CreateDirectoryA(folder.c_str(), nullptr);  // made at the first need; an existing one is kept
  return UserFilePath(windowsPath, folder);
}

}  // namespace platform
