// Waiting on the real display and on other processes.
#include <chrono>
#include <thread>

#include "harness/harness.h"

namespace harness {

bool WaitUntil(const std::function<bool()>& ready, std::chrono::milliseconds pause) {
  constexpr auto BOUND = std::chrono::minutes(3);
  const auto giveUp = std::chrono::steady_clock::now() + BOUND;
  while (!ready()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(pause);
  }
  return true;
}

}  // namespace harness
