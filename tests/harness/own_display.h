// A virtual X server of a chosen screen size, or of several monitors side by side, private to one test, so window
// sizes and places can be checked against the desktops players have, whatever display the suite itself runs on.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace harness {

struct MonitorSize {
  int width;
  int height;
};

// Starts the server and points DISPLAY at it; SDL's video connects there with the next window. The destructor shuts the
// server down and gives DISPLAY back.
class OwnDisplay {
 public:
  // One screen, as Xvfb makes it: one display for SDL.
  OwnDisplay(int width, int height);
  // Monitors side by side from the left, their tops level, the first one primary: one display each for SDL, which
  // Xvfb cannot give (it has one output per screen), so this is X.Org's server with its dummy video driver.
  explicit OwnDisplay(const std::vector<MonitorSize>& monitors);
  ~OwnDisplay();
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  // False when the server could not be started (the reason is in Problem()).
  bool Running() const { return server_ > 0; }
  const std::string& Problem() const { return problem_; }

 private:
  void TakeDisplay();
  // Runs the server's command with its display number asked for on a pipe, and points DISPLAY at it.
  void Start(std::vector<std::string> command);

  pid_t server_ = -1;
  std::string problem_;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
  std::string serverFiles_;  // the X.Org server's configuration and log, removed with it
};

}  // namespace harness
