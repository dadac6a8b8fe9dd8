// Device contexts, pixel formats and GL rendering contexts over SDL's GL support.
//
// The SDL window is made when SetPixelFormat records the format, because SDL reads the GL attributes only then; the
// game's order CreateWindowExA, GetDC, ChoosePixelFormat, SetPixelFormat, wglCreateContext, wglMakeCurrent fits that.
#include "platform/sdl/gl_context.h"

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/sdl/failure_injection.h"
#include "platform/sdl/x_errors.h"

namespace {

// The one pixel format this layer offers: whatever SetPixelFormat's request asks for.
constexpr int ONLY_PIXEL_FORMAT = 1;

std::vector<std::unique_ptr<HGLRC__>> gContexts;
std::function<void()> gSwapHook;

HGLRC__* FindGlContext(HGLRC handle) {
  for (const auto& context : gContexts) {
    if (context.get() == handle) return context.get();
  }
  return nullptr;
}

template <typename Predicate>
void DeleteContextsWhere(Predicate matches) {
  std::erase_if(gContexts, [&matches](const std::unique_ptr<HGLRC__>& context) {
    if (!matches(*context)) return false;
    SDL_GL_DeleteContext(context->context);
    return true;
  });
}

// A software renderer allocates and frees buffers of several hundred kilobytes on many draws. By default the heap hands
// such memory back to the system at once and every draw pays page faults for it again, which halves the frame rate.
// Blocks of megabytes, such as a match's map, still come from the system and go back to it when freed.
void KeepFreedHeapMemory() {
  static const bool once = [] {
    constexpr int OWN_MAPPING_FROM = 4 << 20;
    constexpr int KEPT_FREE_TOP = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM);
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE_TOP);
    return true;
  }();
  static_cast<void>(once);
}

HWND__* WindowOf(HDC handle) {
  HDC__* deviceContext = platform::FindDeviceContext(handle);
  return deviceContext == nullptr ? nullptr : deviceContext->window;
}

}  // namespace

namespace platform {

void DeleteGlContextsOf(const HWND__& window) {
  DeleteContextsWhere([&window](const HGLRC__& context) { return context.window == &window; });
}

HGLRC__* FindGlContextBySdl(SDL_GLContext sdlContext) {
  if (sdlContext == nullptr) return nullptr;
  for (const auto& context : gContexts) {
    if (context->context == sdlContext) return context.get();
  }
  return nullptr;
}

}  // namespace platform

HDC GetDC(HWND handle) {
  HWND__* window = platform::FindWindow(handle);
  if (window == nullptr || platform::Failing(platform_test::FailPoint::GetDC)) return nullptr;
  return &window->deviceContext;
}

int ReleaseDC(HWND, HDC) { return 1; }

int ChoosePixelFormat(HDC deviceContext, const PIXELFORMATDESCRIPTOR* request) {
  if (WindowOf(deviceContext) == nullptr || request == nullptr) return 0;
  if (platform::Failing(platform_test::FailPoint::ChoosePixelFormat)) return 0;
  const DWORD needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
  if ((request->dwFlags & needed) != needed || request->iPixelType != PFD_TYPE_RGBA) return 0;
  return ONLY_PIXEL_FORMAT;
}

// Like Windows, a window's pixel format can be set once.
BOOL SetPixelFormat(HDC deviceContext, int format, const PIXELFORMATDESCRIPTOR* request) {
  HWND__* window = WindowOf(deviceContext);
  if (window == nullptr || request == nullptr || format != ONLY_PIXEL_FORMAT || window->pixelFormat != 0) return FALSE;
  if (platform::Failing(platform_test::FailPoint::SetPixelFormat)) return FALSE;
  window->pixelFormatRequest = {(request->dwFlags & PFD_DOUBLEBUFFER) != 0, request->cColorBits, request->cAlphaBits,
                                request->cDepthBits, request->cStencilBits};
  if (!platform::RealizeWindow(*window)) return FALSE;
  window->pixelFormat = format;
  return TRUE;
}

// SDL makes a new context current; Windows does not, so the previous one is put back.
HGLRC wglCreateContext(HDC deviceContext) {
  HWND__* window = WindowOf(deviceContext);
  if (window == nullptr || window->pixelFormat == 0) return nullptr;
  if (platform::Failing(platform_test::FailPoint::CreateContext)) return nullptr;
  KeepFreedHeapMemory();
  SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
  SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
  const uint64_t errorsBefore = platform::XErrorsAfterSync(window->sdlWindow);
  SDL_GLContext context = SDL_GL_CreateContext(window->sdlWindow);
  if (context != nullptr && platform::XErrorsAfterSync(window->sdlWindow) != errorsBefore) {
    SDL_GL_DeleteContext(context);
    context = nullptr;
  }
  if (context == nullptr) return nullptr;
  SDL_GL_MakeCurrent(previousContext != nullptr ? previousWindow : window->sdlWindow, previousContext);
  gContexts.push_back(std::make_unique<HGLRC__>(HGLRC__{context, window, {}}));
  return gContexts.back().get();
}

BOOL wglMakeCurrent(HDC deviceContext, HGLRC handle) {
  if (handle == nullptr) {
    SDL_GL_MakeCurrent(nullptr, nullptr);
    return TRUE;
  }
  HWND__* window = WindowOf(deviceContext);
  HGLRC__* context = FindGlContext(handle);
  if (window == nullptr || context == nullptr || context->window != window) return FALSE;
  if (platform::Failing(platform_test::FailPoint::MakeCurrent)) return FALSE;
  if (SDL_GL_MakeCurrent(window->sdlWindow, context->context) != 0) return FALSE;
  // No vsync, so frames run back to back; a driver that refuses keeps its own setting.
  SDL_GL_SetSwapInterval(0);
  platform::BindOffscreenFrame(*context);
  window->pictureOffscreen = context->offscreen.made;
  return TRUE;
}

BOOL wglDeleteContext(HGLRC handle) {
  HGLRC__* context = FindGlContext(handle);
  if (context == nullptr) return FALSE;
  DeleteContextsWhere([context](const HGLRC__& candidate) { return &candidate == context; });
  return TRUE;
}

BOOL SwapBuffers(HDC deviceContext) {
  HWND__* window = WindowOf(deviceContext);
  if (window == nullptr || !platform::PresentWindow(*window)) return FALSE;
  if (gSwapHook) gSwapHook();
  return TRUE;
}

void platform_test::SetSwapHook(std::function<void()> hook) { gSwapHook = std::move(hook); }
