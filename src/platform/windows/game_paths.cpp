// Game paths on Windows: the game names its files as the system does, in the working directory, and saves them
// through the system's own replacing move.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scripted_services.h"
#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;

using platform_test::SaveFault;
using platform_test::SaveStep;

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

// A step the tests told to fail reports an I/O error; one they told to kill ends the process on the spot.
bool Injected(SaveStep step) {
  const SaveFault fault = platform::SaveFaultAt(step);
  if (fault == SaveFault::Kill) TerminateProcess(GetCurrentProcess(), 1);
  if (fault == SaveFault::None) return false;
  SetLastError(ERROR_WRITE_FAULT);
  return true;
}

bool WriteRange(HANDLE file, const char* bytes, size_t size) {
  while (size > 0) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes, chunk, &written, nullptr)) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

// In two halves, so that a fault can strike between them.
bool WriteAll(HANDLE file, const char* bytes, size_t size) {
  const size_t firstHalf = size / 2;
  return WriteRange(file, bytes, firstHalf) && !Injected(SaveStep::Write) &&
         WriteRange(file, bytes + firstHalf, size - firstHalf);
}

}  // namespace

std::string ResolveGamePath(const char* windowsPath) { return windowsPath != nullptr ? windowsPath : ""; }

FILE* OpenGameFile(const char* windowsPath, const char* mode) {
  const std::string path = ResolveGamePath(windowsPath);
  if (std::string_view(mode).find_first_of("wa+") == std::string_view::npos) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::is_regular_file(status)) {
      errno = fs::is_directory(status) ? EISDIR : fs::exists(status) ? EINVAL : ENOENT;
      return nullptr;
    }
  }
  return std::fopen(path.c_str(), mode);
}

// std::rename refuses to replace an existing file here; MoveFileExA replaces it in one step.
bool SaveGameFile(const char* windowsPath, const void* bytes, size_t size) {
  const std::string target = ResolveGamePath(windowsPath);
  // Each process its own new file, so two copies of the game saving at once cannot write into one another's.
  const std::string fresh = target + ".new" + std::to_string(GetCurrentProcessId());
  HANDLE file = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    errno = ErrnoFor(GetLastError());
    return false;
  }
  // The first failure is the reason reported.
  DWORD failure = ERROR_SUCCESS;
  if (!WriteAll(file, static_cast<const char*>(bytes), size)) failure = GetLastError();
  if ((Injected(SaveStep::Sync) || !FlushFileBuffers(file)) && failure == ERROR_SUCCESS) failure = GetLastError();
  const bool closeInjected = Injected(SaveStep::Close);
  if (!CloseHandle(file) && failure == ERROR_SUCCESS) failure = GetLastError();
  if (closeInjected && failure == ERROR_SUCCESS) failure = ERROR_WRITE_FAULT;
  if (failure == ERROR_SUCCESS &&
      (Injected(SaveStep::Rename) ||
       !MoveFileExA(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))) {
    failure = GetLastError();
  }
  if (failure != ERROR_SUCCESS) {
    DeleteFileA(fresh.c_str());
    errno = ErrnoFor(failure);
    return false;
  }
  return true;
}

bool SetGameFileAside(const char* windowsPath, const char* asidePath) {
  if (MoveFileExA(ResolveGamePath(windowsPath).c_str(), ResolveGamePath(asidePath).c_str(), MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  errno = ErrnoFor(GetLastError());
  return false;
}
