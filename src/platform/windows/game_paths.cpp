// Game paths on Windows: they name the files as they are, and the working directory falls back to the program's folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kImageFolder = "Data\\Image";

// GetModuleFileNameA cuts a longer path short; then there is no folder to go to.
fs::path OwnExecutable() {
  std::string path(MAX_PATH, '\0');
  const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return {};
  path.resize(length);
  return fs::path(path);
}

}  // namespace

std::string ResolveGamePath(const char* windowsPath) { return windowsPath != nullptr ? windowsPath : ""; }

FILE* OpenGameFile(const char* windowsPath, const char* mode) { return std::fopen(ResolveGamePath(windowsPath).c_str(), mode); }

// std::rename refuses to overwrite an existing file here, so every save after the first would fail with it.
bool ReplaceGameFile(const char* sourcePath, const char* targetPath) {
  return MoveFileExA(ResolveGamePath(sourcePath).c_str(), ResolveGamePath(targetPath).c_str(),
                     MOVEFILE_REPLACE_EXISTING) != 0;
}

void PrepareWorkingDirectory() {
  std::error_code error;
  if (fs::is_directory(kImageFolder, error)) return;
  const fs::path executable = OwnExecutable();
  if (!executable.empty()) fs::current_path(executable.parent_path(), error);
}
