// Owns the class and window tables, looks handles up in them, and makes each window's SDL window once its pixel format
// is known (SDL fixes the GL attributes when the window is made).
#include "platform/sdl/window_registry.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdl/gl_context.h"
#include "platform/sdl/message_queue.h"
#include "platform/sdl/picture_options.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/x_errors.h"

namespace {

struct WindowClass {
  std::string name;
  WNDPROC windowProc;
  ATOM atom;
};

// Windows hands out class atoms from this value upwards.
constexpr ATOM FIRST_CLASS_ATOM = 0xC000;

// A request of up to 16 colour bits gets at least 5 bits red, 6 green, 5 blue; a deeper one 8 bits each.
constexpr int MINIMUM_COLOUR_BITS = 16;
constexpr int MINIMUM_DEPTH_BITS = 16;
constexpr int HIGH_COLOUR_RED_BITS = 5;
constexpr int HIGH_COLOUR_GREEN_BITS = 6;
constexpr int HIGH_COLOUR_BLUE_BITS = 5;
constexpr int TRUE_COLOUR_CHANNEL_BITS = 8;
constexpr int PRIMARY_DISPLAY = 0;
constexpr int SMALLEST_WINDOW_WIDTH = 320;
constexpr int SMALLEST_WINDOW_HEIGHT = 240;

std::vector<WindowClass> gClasses;
ATOM gNextAtom = FIRST_CLASS_ATOM;
std::vector<std::unique_ptr<HWND__>> gWindows;  // oldest first

// Where the player left the last captioned window, so that one made again after full screen comes back there, and
// the display the game was last on, which full screen and a new window's factor then use.
std::optional<SDL_Rect> gLastWindowPlace;
int gGameDisplay = PRIMARY_DISPLAY;

int GameDisplay() { return gGameDisplay < SDL_GetNumVideoDisplays() ? gGameDisplay : PRIMARY_DISPLAY; }

void RememberPlace(const HWND__& window) {
  const int display = SDL_GetWindowDisplayIndex(window.sdlWindow);
  if (display >= 0) gGameDisplay = display;
  if ((window.style & WS_POPUP) != 0) return;
  SDL_Rect place{};
  SDL_GetWindowPosition(window.sdlWindow, &place.x, &place.y);
  SDL_GetWindowSize(window.sdlWindow, &place.w, &place.h);
  gLastWindowPlace = place;
}

std::vector<WindowClass>::iterator FindClass(const char* className) {
  if (className == nullptr) return gClasses.end();
  return std::find_if(gClasses.begin(), gClasses.end(), [className](const WindowClass& windowClass) {
    return strcasecmp(windowClass.name.c_str(), className) == 0;
  });
}

// A legacy (compatibility) context: the game draws with glBegin/glEnd and display lists.
void SetGlAttributes(const PixelFormatRequest& request) {
  SDL_GL_ResetAttributes();
  const bool highColour = request.colourBits <= MINIMUM_COLOUR_BITS;
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, highColour ? HIGH_COLOUR_RED_BITS : TRUE_COLOUR_CHANNEL_BITS);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, highColour ? HIGH_COLOUR_GREEN_BITS : TRUE_COLOUR_CHANNEL_BITS);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, highColour ? HIGH_COLOUR_BLUE_BITS : TRUE_COLOUR_CHANNEL_BITS);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, request.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, std::max(request.depthBits, MINIMUM_DEPTH_BITS));
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, request.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, request.doubleBuffered ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

int PositionOrDefault(int position, int fallback) { return position == CW_USEDEFAULT ? fallback : position; }

// The chosen factor, capped to the largest that fits the game display's usable area, or the one that area gives.
int CaptionedWindowScale(platform::Extent picture) {
  const int chosen = platform::ChosenWindowScale();
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(GameDisplay(), &usable) != 0) return chosen > 0 ? chosen : 1;
  if (chosen <= 0) return platform::WindowScaleFor(picture, {usable.w, usable.h});
  const int fitting = platform::LargestFittingScale(picture, {usable.w, usable.h});
  if (chosen <= fitting) return chosen;
  std::fprintf(stderr, "durnavel: --scale %d does not fit the desktop's %d x %d; the window opens at --scale %d\n",
               chosen, usable.w, usable.h, fitting);
  // Said once: the window is made again at every switch between full screen and window.
  platform::SetWindowScale(fitting);
  return fitting;
}

}  // namespace

namespace platform {

WNDPROC FindClassProc(const char* className) {
  const auto found = FindClass(className);
  return found == gClasses.end() ? nullptr : found->windowProc;
}

ATOM AddClass(const char* className, WNDPROC windowProc) {
  if (className == nullptr || windowProc == nullptr || FindClass(className) != gClasses.end()) return 0;
  gClasses.push_back({className, windowProc, gNextAtom});
  return gNextAtom++;
}

bool RemoveClass(const char* className) {
  const auto found = FindClass(className);
  if (found == gClasses.end()) return false;
  gClasses.erase(found);
  return true;
}

HWND__* AddWindow(HWND__ window) {
  gWindows.push_back(std::make_unique<HWND__>(std::move(window)));
  HWND__* added = gWindows.back().get();
  added->deviceContext.window = added;
  return added;
}

HWND__* FindWindow(HWND handle) {
  if (handle == nullptr) return nullptr;
  const auto found = std::find_if(gWindows.begin(), gWindows.end(),
                                  [handle](const std::unique_ptr<HWND__>& window) { return window.get() == handle; });
  return found == gWindows.end() ? nullptr : found->get();
}

HWND__* FindWindowBySdlId(Uint32 sdlWindowId) {
  for (const auto& window : gWindows) {
    if (window->sdlWindow != nullptr && SDL_GetWindowID(window->sdlWindow) == sdlWindowId) return window.get();
  }
  return nullptr;
}

HDC__* FindDeviceContext(HDC handle) {
  for (const auto& window : gWindows) {
    if (&window->deviceContext == handle) return &window->deviceContext;
  }
  return nullptr;
}

HWND__* GameWindow() { return gWindows.empty() ? nullptr : gWindows.back().get(); }

bool RealizeWindow(HWND__& window) {
  if (window.sdlWindow != nullptr) return true;
  SetGlAttributes(window.pixelFormatRequest);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  int x = PositionOrDefault(window.x, SDL_WINDOWPOS_CENTERED_DISPLAY(GameDisplay()));
  int y = PositionOrDefault(window.y, SDL_WINDOWPOS_CENTERED_DISPLAY(GameDisplay()));
  int width = window.clientWidth;
  int height = window.clientHeight;
  if ((window.style & WS_POPUP) != 0) {
    x = PositionOrDefault(window.x, 0);
    y = PositionOrDefault(window.y, 0);
    SDL_Rect display{};
    if (window.fullScreenMode && SDL_GetDisplayBounds(GameDisplay(), &display) == 0) {
      // Full screen covers the display at its own resolution; its mode is never changed. The window is made the
      // display's size, too, for an X server without a window manager, which would leave it at the size it is made.
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      x = display.x;
      y = display.y;
      width = display.w;
      height = display.h;
    } else {
      flags |= SDL_WINDOW_BORDERLESS;
    }
    if ((window.exStyle & WS_EX_TOPMOST) != 0) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  } else if (gLastWindowPlace) {
    flags |= SDL_WINDOW_RESIZABLE;
    x = gLastWindowPlace->x;
    y = gLastWindowPlace->y;
    width = gLastWindowPlace->w;
    height = gLastWindowPlace->h;
  } else {
    // The picture is scaled to whatever size the player gives the window.
    flags |= SDL_WINDOW_RESIZABLE;
    const int factor = CaptionedWindowScale({width, height});
    width *= factor;
    height *= factor;
  }
  const uint64_t errorsBefore = XErrorsAfterSync(nullptr);
  window.sdlWindow = SDL_CreateWindow(window.title.c_str(), x, y, width, height, flags);
  if (window.sdlWindow != nullptr && XErrorsAfterSync(window.sdlWindow) != errorsBefore) {
    SDL_DestroyWindow(window.sdlWindow);
    window.sdlWindow = nullptr;
  }
  if (window.sdlWindow == nullptr) return false;
  SetProgramIcon(window.sdlWindow);
  if ((window.style & WS_POPUP) == 0) {
    SDL_SetWindowMinimumSize(window.sdlWindow, SMALLEST_WINDOW_WIDTH, SMALLEST_WINDOW_HEIGHT);
  }
  return true;
}

void DestroyWindowRecord(HWND__* window) {
  const auto found = std::find_if(gWindows.begin(), gWindows.end(),
                                  [window](const std::unique_ptr<HWND__>& entry) { return entry.get() == window; });
  if (found == gWindows.end()) return;
  DeleteGlContextsOf(*window);
  DropMessagesFor(window);
  if (window->sdlWindow != nullptr) {
    RememberPlace(*window);
    SDL_DestroyWindow(window->sdlWindow);
  }
  gWindows.erase(found);
}

void DestroyAllWindows() {
  while (!gWindows.empty()) DestroyWindowRecord(gWindows.back().get());
  gClasses.clear();
  gLastWindowPlace.reset();
  gGameDisplay = PRIMARY_DISPLAY;
}

}  // namespace platform
