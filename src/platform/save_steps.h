// The steps of saving a file whole, the same on every backend: the bytes go to a new file of this process's, which is
// flushed to the disk, closed and renamed over the old file, with the faults a test set struck at each step
// (platform_test::SetSaveFault). A backend supplies the system's calls on the new file.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// One backend's calls on the new file, each giving 0 or the errno value of its failure.
class SaveCalls {
 public:
  virtual int Write(const char* bytes, size_t size) = 0;
  virtual int Flush() = 0;
  virtual int Close() = 0;
  virtual int Rename() = 0;  // the new file over the old one, in one step
  virtual void Discard() = 0;  // removes the new file after a failure
  virtual void FlushFolder() = 0;  // after the rename, where the rename alone is not yet on the disk
  virtual void Kill() = 0;  // ends the process on the spot, as a power loss would

 protected:
  ~SaveCalls() = default;
};

// "<file>.new<process id>": two copies of the game saving at once each write their own new file, so the later rename
// puts one whole save in place instead of a mix of both.
std::string NewSaveFileName(const std::string& target, unsigned long processId);

// Removes the new files beside the target that saves of processes no longer running left ("<file>.new<process id>",
// from a crash or a kill during the save); `isRunning` tells for a process id.
void RemoveAbandonedSaveFiles(const std::string& target, bool (*isRunning)(unsigned long processId));

// Writes the bytes to the new file, already open, and puts it in place. False on any failure, with errno set to the
// first; the new file is removed then and the old one is as it was.
bool RunSaveSteps(SaveCalls& calls, const void* bytes, size_t size);

}  // namespace platform
