// The steps of saving a file whole, the same on every backend.
#include "platform/save_steps.h"

#include <cerrno>
#include <filesystem>

#include "platform/scripted_services.h"

namespace platform {

namespace {

constexpr const char* NEW_FILE_MARK = ".new";
// Any process id of either system, and never more than an unsigned long holds.
constexpr size_t MAX_PROCESS_ID_DIGITS = 9;

using platform_test::SaveFault;
using platform_test::SaveStep;

// A step the tests told to fail reports an I/O error; one they told to kill ends the process on the spot.
int Injected(SaveCalls& calls, SaveStep step) {
  const SaveFault fault = SaveFaultAt(step);
  if (fault == SaveFault::Kill) calls.Kill();
  return fault == SaveFault::None ? 0 : EIO;
}

// In two halves, so that a fault can strike between them.
int WriteAll(SaveCalls& calls, const char* bytes, size_t size) {
  const size_t firstHalf = size / 2;
  int failure = calls.Write(bytes, firstHalf);
  if (failure == 0) failure = Injected(calls, SaveStep::Write);
  if (failure == 0) failure = calls.Write(bytes + firstHalf, size - firstHalf);
  return failure;
}

}  // namespace

std::string NewSaveFileName(const std::string& target, unsigned long processId) {
  return target + NEW_FILE_MARK + std::to_string(processId);
}

void RemoveAbandonedSaveFiles(const std::string& target, bool (*isRunning)(unsigned long processId)) {
  namespace fs = std::filesystem;
  const fs::path targetPath = target;
  const std::string prefix = targetPath.filename().string() + NEW_FILE_MARK;
  const fs::path folder = targetPath.parent_path().empty() ? fs::path(".") : targetPath.parent_path();
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > MAX_PROCESS_ID_DIGITS) continue;
    if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code ignored;
    if (!isRunning(std::stoul(digits))) fs::remove(entry->path(), ignored);
  }
}

bool RunSaveSteps(SaveCalls& calls, const void* bytes, size_t size) {
  // The first failure is the reason reported; the file is flushed and closed whatever failed before.
  int failure = WriteAll(calls, static_cast<const char*>(bytes), size);
  int flushed = Injected(calls, SaveStep::Sync);
  if (flushed == 0) flushed = calls.Flush();
  if (failure == 0) failure = flushed;
  const int closeInjected = Injected(calls, SaveStep::Close);
  const int closed = calls.Close();
  if (failure == 0) failure = closed != 0 ? closed : closeInjected;
  if (failure == 0) failure = Injected(calls, SaveStep::Rename);
  if (failure == 0) failure = calls.Rename();
  if (failure != 0) {
    calls.Discard();
    errno = failure;
    return false;
  }
  calls.FlushFolder();
  return true;
}

}  // namespace platform
