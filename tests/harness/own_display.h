// A virtual X server of a chosen screen size, private to one test, so window sizes can be checked against the desktop
// sizes players have, whatever display the suite itself runs on.
#pragma once

#include <sys/types.h>

#include <string>

namespace harness {

// Starts the server and points DISPLAY at it; SDL's video connects there with the next window. The destructor shuts the
// server down and gives DISPLAY back.
class OwnDisplay {
 public:
  OwnDisplay(int width, int height);
  ~OwnDisplay();
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  // False when the server could not be started (the reason is in Problem()).
  bool Running() const { return server_ > 0; }
  const std::string& Problem() const { return problem_; }

 private:
  pid_t server_ = -1;
  std::string problem_;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
};

}  // namespace harness
