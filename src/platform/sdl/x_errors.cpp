// X protocol errors as failures of the call that caused them, not as the end of the process.
#include "platform/sdl/x_errors.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace {

uint64_t gErrorCount = 0;

int CountError(Display* display, XErrorEvent* error) {
  ++gErrorCount;
  char text[160] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "durnavel: X error %s (request %d.%d)\n", text, error->request_code, error->minor_code);
  return 0;
}

}  // namespace

namespace platform {

void CatchXErrors() { XSetErrorHandler(CountError); }

uint64_t XErrorsAfterSync(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    XSync(info.info.x11.display, False);
  }
  return gErrorCount;
}

}  // namespace platform
