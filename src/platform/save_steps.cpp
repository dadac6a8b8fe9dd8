// The steps of saving a file whole, the same on every backend.
#include "platform/save_steps.h"

#include <cerrno>

#include "platform/scripted_services.h"

namespace platform {

namespace {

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
  return target + ".new" + std::to_string(processId);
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
