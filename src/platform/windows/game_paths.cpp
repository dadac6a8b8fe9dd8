// Game paths on Windows: the game names its files as the system does, in the working directory, and saves them
// through the system's own replacing move.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/save_steps.h"
#include "platform/services.h"
#include "platform/win32.h"
#include "platform/windows/game_folder.h"

namespace {

namespace fs = std::filesystem;

int ErrnoFor(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return EEXIST;
    default:
      return EIO;
  }
}

int ErrnoUnless(BOOL succeeded) { return succeeded ? 0 : ErrnoFor(GetLastError()); }

class WindowsSaveCalls final : public platform::SaveCalls {
 public:
  WindowsSaveCalls(HANDLE file, const std::string& fresh, const std::string& target)
      : file_(file), fresh_(fresh), target_(target) {}

  int Write(const char* bytes, size_t size) override {
    while (size > 0) {
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
      DWORD written = 0;
      if (!WriteFile(file_, bytes, chunk, &written, nullptr)) return ErrnoFor(GetLastError());
      bytes += written;
      size -= written;
    }
    return 0;
  }
  int Flush() override { return ErrnoUnless(FlushFileBuffers(file_)); }
  int Close() override { return ErrnoUnless(CloseHandle(file_)); }
  // std::rename refuses to replace an existing file here; MoveFileExA replaces it in one step, and writes it through.
  int Rename() override {
    return ErrnoUnless(
        MoveFileExA(fresh_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  }
  void Discard() override { DeleteFileA(fresh_.c_str()); }
  void FlushFolder() override {}  // MOVEFILE_WRITE_THROUGH has put the rename on the disk already
  void Kill() override { TerminateProcess(GetCurrentProcess(), 1); }

 private:
  HANDLE file_;
  const std::string& fresh_;
  const std::string& target_;
};

// For reading only a regular file opens: a folder or a device gives null with errno set.
FILE* OpenRegularFile(const std::string& path, const char* mode) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::is_regular_file(status)) {
    errno = fs::is_directory(status) ? EISDIR : fs::exists(status) ? EINVAL : ENOENT;
    return nullptr;
  }
  return std::fopen(path.c_str(), mode);
}

}  // namespace

std::string ResolveGamePath(const char* windowsPath) {
  if (windowsPath == nullptr) return "";
  const std::string moved = platform::MovedUserFilePath(windowsPath);
  return moved.empty() ? windowsPath : moved;
}

FILE* OpenGameFile(const char* windowsPath, const char* mode) {
  const std::string path = ResolveGamePath(windowsPath);
  const bool reading = std::string_view(mode).find_first_of("wa+") == std::string_view::npos;
  FILE* file = reading ? OpenRegularFile(path, mode) : std::fopen(path.c_str(), mode);
  // A player whose profiles live in the application data starts from the empty file shipped in Data\.
  if (file == nullptr && errno == ENOENT && reading && path != windowsPath) file = OpenRegularFile(windowsPath, mode);
  return file;
}

// Windows writes wherever the system lets it; a failure there is reported as any other.
bool GameFileIsReadOnly(const char*) { return false; }

bool SaveGameFile(const char* windowsPath, const void* bytes, size_t size) {
  const std::string target = ResolveGamePath(windowsPath);
  const std::string fresh = platform::NewSaveFileName(target, GetCurrentProcessId());
  HANDLE file = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    errno = ErrnoFor(GetLastError());
    return false;
  }
  WindowsSaveCalls calls(file, fresh, target);
  return platform::RunSaveSteps(calls, bytes, size);
}

void RemoveAbandonedSaveFiles(const char* windowsPath) {
  platform::RemoveAbandonedSaveFiles(ResolveGamePath(windowsPath), [](unsigned long processId) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId));
    // A process that may not be asked about is someone else's, and running.
    if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD exitCode = 0;
    const bool running = GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
    CloseHandle(process);
    return running;
  });
}

bool SetGameFileAside(const char* windowsPath, const char* asidePath) {
  if (MoveFileExA(ResolveGamePath(windowsPath).c_str(), ResolveGamePath(asidePath).c_str(), MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  errno = ErrnoFor(GetLastError());
  return false;
}
