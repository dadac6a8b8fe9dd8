// Sleeping until the tick counter steps on Windows, where a short Sleep ends on the system timer's next tick.
#include "platform/tick_wait.h"

namespace platform {

void SleepUntilTickAfter(DWORD tick, BetweenFramesWork work) {
  while (GetTickCount() == tick) {
    if (work != nullptr) {
      work(1);
    } else {
      Sleep(1);
    }
  }
}

}  // namespace platform
