// Saving a game file so that a failure, a crash or a power loss at any moment leaves either the old or the new file
// whole, and setting a file aside without overwriting an earlier one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/save_steps.h"
#include "platform/sdl/game_location.h"
#include "platform/services.h"

namespace {

// Makes a rename in the folder durable; the rename itself has happened already, so a failure here changes nothing.
void SyncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// What may stand under a game file's name to be replaced or set aside: nothing, a regular file, or a link (moving
// a link leaves what it points to alone). A folder, a device or a pipe is never moved, whoever runs the game.
bool Replaceable(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
  if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return true;
  errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
  return false;
}

int ErrnoUnless(bool succeeded) { return succeeded ? 0 : errno; }

class PosixSaveCalls final : public platform::SaveCalls {
 public:
  PosixSaveCalls(int descriptor, const std::string& fresh, const std::string& target)
      : descriptor_(descriptor), fresh_(fresh), target_(target) {}

  int Write(const char* bytes, size_t size) override {
    while (size > 0) {
      const ssize_t written = write(descriptor_, bytes, size);
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) return errno;
      bytes += written;
      size -= static_cast<size_t>(written);
    }
    return 0;
  }
  int Flush() override { return ErrnoUnless(fsync(descriptor_) == 0); }
  int Close() override { return ErrnoUnless(close(descriptor_) == 0); }
  int Rename() override { return ErrnoUnless(std::rename(fresh_.c_str(), target_.c_str()) == 0); }
  void Discard() override { unlink(fresh_.c_str()); }
  void FlushFolder() override { SyncFolder(target_); }
  void Kill() override { raise(SIGKILL); }

 private:
  int descriptor_;
  const std::string& fresh_;
  const std::string& target_;
};

}  // namespace

bool SaveGameFile(const char* windowsPath, const void* bytes, size_t size) {
  const std::string target = ResolveGamePath(windowsPath);
  const std::string fresh = platform::NewSaveFileName(target, static_cast<unsigned long>(getpid()));
  if (!Replaceable(target)) return false;
  if (!platform::PrepareFolderToWrite(target)) return false;
  const int descriptor = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  PosixSaveCalls calls(descriptor, fresh, target);
  return platform::RunSaveSteps(calls, bytes, size);
}

void RemoveAbandonedSaveFiles(const char* windowsPath) {
  platform::RemoveAbandonedSaveFiles(ResolveGamePath(windowsPath), [](unsigned long processId) {
    return kill(static_cast<pid_t>(processId), 0) == 0 || errno != ESRCH;
  });
}

bool SetGameFileAside(const char* windowsPath, const char* asidePath) {
  const std::string aside = ResolveGamePath(asidePath);
  if (!Replaceable(ResolveGamePath(windowsPath)) || !platform::PrepareFolderToWrite(aside)) return false;
  if (renameat2(AT_FDCWD, ResolveGamePath(windowsPath).c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
    return false;
  }
  SyncFolder(aside);
  return true;
}
