// Saving a game file so that a failure, a crash or a power loss at any moment leaves either the old or the new file
// whole, and setting a file aside without overwriting an earlier one.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/game_location.h"
#include "platform/scripted_services.h"
#include "platform/win32.h"

namespace {

using platform_test::SaveFault;
using platform_test::SaveStep;

// A step the tests told to fail reports an I/O error; one they told to kill ends the process on the spot.
bool Injected(SaveStep step) {
  const SaveFault fault = platform::SaveFaultAt(step);
  if (fault == SaveFault::Kill) raise(SIGKILL);
  if (fault == SaveFault::None) return false;
  errno = EIO;
  return true;
}

bool WriteRange(int descriptor, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(descriptor, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// In two halves, so that a fault can strike between them.
bool WriteAll(int descriptor, const char* bytes, size_t size) {
  const size_t firstHalf = size / 2;
  return WriteRange(descriptor, bytes, firstHalf) && !Injected(SaveStep::Write) &&
         WriteRange(descriptor, bytes + firstHalf, size - firstHalf);
}

// Makes a rename in the folder durable; the rename itself has happened already, so a failure here changes nothing.
void SyncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

bool SaveGameFile(const char* windowsPath, const void* bytes, size_t size) {
  const std::string target = ResolveGamePath(windowsPath);
  // Named for this process: two copies of the game saving at once each write their own new file, so the later
  // rename puts one whole save in place instead of a mix of both.
  const std::string fresh = target + ".new" + std::to_string(getpid());
  if (!platform::PrepareFolderToWrite(target)) return false;
  const int descriptor = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  // The first failure is the reason reported.
  int failure = 0;
  if (!WriteAll(descriptor, static_cast<const char*>(bytes), size)) failure = errno;
  if ((Injected(SaveStep::Sync) || fsync(descriptor) != 0) && failure == 0) failure = errno;
  const bool closeInjected = Injected(SaveStep::Close);
  if (close(descriptor) != 0 && failure == 0) failure = errno;
  if (closeInjected && failure == 0) failure = EIO;
  if (failure == 0 && (Injected(SaveStep::Rename) || std::rename(fresh.c_str(), target.c_str()) != 0)) failure = errno;
  if (failure != 0) {
    unlink(fresh.c_str());
    errno = failure;
    return false;
  }
  SyncFolder(target);
  return true;
}

bool SetGameFileAside(const char* windowsPath, const char* asidePath) {
  const std::string aside = ResolveGamePath(asidePath);
  if (!platform::PrepareFolderToWrite(aside)) return false;
  if (renameat2(AT_FDCWD, ResolveGamePath(windowsPath).c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
    return false;
  }
  SyncFolder(aside);
  return true;
}
