// Standard error sent nowhere for a while, for library calls that print their own failures there.
#pragma once

namespace platform {

// While it lives, whatever the process writes to standard error is dropped; the old stream is back afterwards.
class SilencedStandardError {
 public:
  SilencedStandardError();
  ~SilencedStandardError();
  SilencedStandardError(const SilencedStandardError&) = delete;
  SilencedStandardError& operator=(const SilencedStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace platform
