// Starts Xvfb with -displayfd, so the server picks a free display number itself and tests can run side by side.
#include "own_display.h"

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/test_hooks.h"

namespace harness {
namespace {

constexpr int START_TIMEOUT_MS = 20000;

// The display number the server writes once it accepts connections; "" when it does not in time.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd waiting{fd, POLLIN, 0};
  char byte = 0;
  while (poll(&waiting, 1, START_TIMEOUT_MS) > 0 && read(fd, &byte, 1) == 1 && byte != '\n') number += byte;
  return number;
}

// Mesa unloads its GL vendor library and software driver when SDL's video closes the display, and the leak check
// then finds their small leftovers in libraries no longer there. Kept loaded, their blocks stay reachable from the
// libraries' own data, as they do in every test that never closes its display.
void KeepGlDriverLoaded() {
  static void* const vendor = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
  static void* const driver = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
  static_cast<void>(vendor);
  static_cast<void>(driver);
}

}  // namespace

OwnDisplay::OwnDisplay(int width, int height) {
  KeepGlDriverLoaded();
  if (const char* display = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    previousDisplay_ = display;
  }
  platform_test::StopVideo();
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    problem_ = "no pipe";
    return;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(pipeFds[1]);
  server_ = fork();
  if (server_ == 0) {
    close(pipeFds[0]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  const std::string number = server_ > 0 ? ReadDisplayNumber(pipeFds[0]) : "";
  close(pipeFds[0]);
  if (number.empty()) {
    problem_ = "Xvfb did not start";
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    server_ = -1;
    return;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

OwnDisplay::~OwnDisplay() {
  platform_test::StopVideo();
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  if (hadDisplay_) {
    setenv("DISPLAY", previousDisplay_.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace harness
