// The picture's framebuffer per GL context, and its copy into the window: scaled, filtered, between black bars.
//
// Copies without blending are framebuffer blits, which neither blending, texturing, matrices nor the depth test touch;
// only the scissor test does, so it is switched off around them, and the scissor box and clear colour the bars use are
// put back. Blended enlargements are drawn by the sharp-scaling program, which keeps the game's GL state too.
#include "platform/sdl/offscreen_frame.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <vector>

#include "platform/sdl/gl_context.h"
#include "platform/sdl/gl_entry_points.h"
#include "platform/sdl/picture_options.h"
#include "platform/sdl/sharp_scaling.h"
#include "platform/test_hooks.h"
#include "platform/sdl/window_registry.h"

namespace {

GLuint MakeRenderbuffer(GLenum format, platform::Extent size) {
  GLuint renderbuffer = 0;
  platform::Gl().genRenderbuffers(1, &renderbuffer);
  platform::Gl().bindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  platform::Gl().renderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
  platform::Gl().bindRenderbuffer(GL_RENDERBUFFER, 0);
  return renderbuffer;
}

// The picture's colour, as a texture so that sharp scaling can read it; the game's texture binding stays.
GLuint MakePictureTexture(GLenum format, platform::Extent size) {
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return texture;
}

// The picture's own framebuffer; a window without alpha bits gets none here either, so blending reads the same.
bool MakePictureFramebuffer(platform::OffscreenFrame& frame, const HWND__& window) {
  const platform::Extent picture = platform::PictureExtent(window);
  frame.colour = MakePictureTexture(window.pixelFormatRequest.alphaBits > 0 ? GL_RGBA8 : GL_RGB8, picture);
  frame.depthStencil = MakeRenderbuffer(GL_DEPTH24_STENCIL8, picture);
  platform::Gl().genFramebuffers(1, &frame.framebuffer);
  platform::Gl().bindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
  platform::Gl().framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame.colour, 0);
  platform::Gl().framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                         frame.depthStencil);
  if (platform::Gl().checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    platform::Gl().bindFramebuffer(GL_FRAMEBUFFER, 0);
    platform::Gl().deleteFramebuffers(1, &frame.framebuffer);
    platform::Gl().deleteRenderbuffers(1, &frame.depthStencil);
    glDeleteTextures(1, &frame.colour);
    return false;
  }
  // A new context's viewport is its window's size; here the window is as large as the picture.
  glViewport(0, 0, picture.width, picture.height);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  return true;
}

struct GlRect {
  int x0, y0, x1, y1;
};

// A placement measured from the top as GL measures it, from the bottom.
GlRect FromBottom(const platform::Placement& placement, int drawableHeight) {
  const int bottom = drawableHeight - placement.y - placement.height;
  return {placement.x, bottom, placement.x + placement.width, bottom + placement.height};
}

void Blit(GLuint from, GLuint to, const GlRect& source, const GlRect& target, GLenum filter) {
  platform::Gl().bindFramebuffer(GL_READ_FRAMEBUFFER, from);
  platform::Gl().bindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  platform::Gl().blitFramebuffer(source.x0, source.y0, source.x1, source.y1, target.x0, target.y0, target.x1, target.y1,
                         GL_COLOR_BUFFER_BIT, filter);
}

void BlitPicture(platform::OffscreenFrame& frame, platform::Extent picture, const platform::Placement& placement,
                 int drawableHeight) {
  const GlRect whole{0, 0, picture.width, picture.height};
  const GlRect target = FromBottom(placement, drawableHeight);
  const int factor = platform::SharpFactorOf(picture, placement);
  const bool wholeMultiple = placement.width == picture.width * factor && placement.height == picture.height * factor;
  const platform::Scaling scaling = platform::ChosenScaling();
  const bool copiesPixels = wholeMultiple || scaling == platform::Scaling::Nearest;
  // Whole multiples go through the program too, where it copies each pixel unblended: the driver's blit compiles
  // shaders of its own at first use, which on a software renderer was a large part of the first frame. Smooth is
  // sharp from a factor of 1.
  const int unblendedFactor = wholeMultiple || scaling == platform::Scaling::Sharp ? factor : 1;
  const bool drawn = (wholeMultiple || scaling != platform::Scaling::Nearest) &&
                     platform::DrawSharp(frame.sharp, frame.colour, picture, unblendedFactor, target.x0, target.y0,
                                         placement.width, placement.height);
  if (!drawn) Blit(frame.framebuffer, 0, whole, target, copiesPixels ? GL_NEAREST : GL_LINEAR);
}

// Blackens the bars: the four strips around the placement, any of them empty. The scissor test is on.
void ClearBars(const platform::Placement& placement, platform::Extent drawable) {
  const int right = placement.x + placement.width;
  const int top = placement.y + placement.height;  // measured from the top, as the placement is
  const GlRect bars[] = {
      {0, 0, placement.x, drawable.height},
      {right, 0, drawable.width, drawable.height},
      {placement.x, drawable.height - placement.y, right, drawable.height},
      {placement.x, 0, right, drawable.height - top},
  };
  for (const GlRect& bar : bars) {
    if (bar.x1 <= bar.x0 || bar.y1 <= bar.y0) continue;
    glScissor(bar.x0, bar.y0, bar.x1 - bar.x0, bar.y1 - bar.y0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
}

// Copies the picture into the window's back buffer with black bars; the window's framebuffer is left bound. Only the
// bars are cleared, as the picture covers the rest.
void ComposeWindow(HGLRC__& context) {
  HWND__& window = *context.window;
  const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  GLint scissorBox[4];
  glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
  GLfloat clearColour[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
  platform::Gl().bindFramebuffer(GL_FRAMEBUFFER, 0);
  const platform::Extent drawable = platform::DrawableExtent(window);
  const platform::Placement placement = platform::PicturePlacement(window);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  ClearBars(placement, drawable);
  glDisable(GL_SCISSOR_TEST);
  if (placement.width > 0 && placement.height > 0) {
    BlitPicture(context.offscreen, platform::PictureExtent(window), placement, drawable.height);
  }
  platform::Gl().bindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
  glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
  if (scissored) glEnable(GL_SCISSOR_TEST);
}

// The current context when it draws an offscreen picture for this window.
HGLRC__* OffscreenContextOf(const HWND__& window) {
  HGLRC__* context = platform::FindGlContextBySdl(SDL_GL_GetCurrentContext());
  if (context == nullptr || context->window != &window || !context->offscreen.made) return nullptr;
  return context;
}

}  // namespace

namespace platform {

void BindOffscreenFrame(HGLRC__& context) {
  OffscreenFrame& frame = context.offscreen;
  if (frame.unavailable) return;
  if (!frame.made) {
    platform::LoadGlEntryPoints();
    if (!platform::Gl().framebuffers || !MakePictureFramebuffer(frame, *context.window)) {
      frame.unavailable = true;
      return;
    }
    frame.made = true;
  }
  platform::Gl().bindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
}

bool PresentWindow(HWND__& window) {
  if (window.sdlWindow == nullptr) return false;
  HGLRC__* context = OffscreenContextOf(window);
  if (context != nullptr) ComposeWindow(*context);
  SDL_GL_SwapWindow(window.sdlWindow);
  if (context != nullptr) platform::Gl().bindFramebuffer(GL_FRAMEBUFFER, context->offscreen.framebuffer);
  return true;
}

Extent PictureExtent(const HWND__& window) { return {window.clientWidth, window.clientHeight}; }

Extent DrawableExtent(const HWND__& window) {
  if (window.sdlWindow == nullptr) return PictureExtent(window);
  Extent drawable;
  SDL_GL_GetDrawableSize(window.sdlWindow, &drawable.width, &drawable.height);
  return drawable;
}

Placement PicturePlacement(const HWND__& window) {
  const Extent picture = PictureExtent(window);
  const Extent drawable = DrawableExtent(window);
  if (!window.pictureOffscreen) return {0, drawable.height - picture.height, picture.width, picture.height};
  return PlacePicture(picture, drawable);
}

POINT PicturePointOfWindow(const HWND__& window, int x, int y) {
  if (window.sdlWindow == nullptr) return {x, y};
  Extent points;
  SDL_GetWindowSize(window.sdlWindow, &points.width, &points.height);
  const Extent drawable = DrawableExtent(window);
  const auto toPixels = [](int point, int pixels, int points) {
    return points > 0 ? static_cast<int>(static_cast<long long>(point) * pixels / points) : point;
  };
  return PicturePointAt(PictureExtent(window), PicturePlacement(window), toPixels(x, drawable.width, points.width),
                        toPixels(y, drawable.height, points.height));
}

}  // namespace platform

platform_test::WindowPicture platform_test::PresentedPicture() {
  WindowPicture picture;
  HWND__* window = platform::GameWindow();
  if (window == nullptr) return picture;
  HGLRC__* context = OffscreenContextOf(*window);
  if (context == nullptr) return picture;
  ComposeWindow(*context);
  const platform::Extent drawable = platform::DrawableExtent(*window);
  picture.width = drawable.width;
  picture.height = drawable.height;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(drawable.width) * drawable.height * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, drawable.width, drawable.height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  const size_t rowBytes = static_cast<size_t>(drawable.width) * 3;
  picture.rgb.reserve(bottomUp.size());
  for (int row = drawable.height - 1; row >= 0; --row) {
    const auto begin = bottomUp.begin() + static_cast<long>(row * rowBytes);
    picture.rgb.insert(picture.rgb.end(), begin, begin + static_cast<long>(rowBytes));
  }
  platform::Gl().bindFramebuffer(GL_FRAMEBUFFER, context->offscreen.framebuffer);
  return picture;
}
