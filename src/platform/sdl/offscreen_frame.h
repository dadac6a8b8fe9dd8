// The offscreen framebuffer each GL context draws the game's picture into, and the picture's way into the window.
//
// The game draws in its client area's units whatever size the window really has: while a context is current, a
// framebuffer of the client area's size (640 x 480 for the game) is bound, so viewport, scissor, projections and
// glReadPixels mean what they would in a window of exactly that size. SwapBuffers copies the picture into the window at
// the largest size that keeps its proportions, centred between black bars, swaps, and binds the picture again. A
// context that cannot make such a framebuffer draws straight into the window, unscaled, at its bottom left.
#pragma once

#include "platform/sdl/picture_layout.h"
#include "platform/sdl/sharp_scaling.h"

struct HWND__;
struct HGLRC__;

namespace platform {

struct OffscreenFrame {
  unsigned framebuffer = 0;
  unsigned colour = 0;  // a texture
  unsigned depthStencil = 0;
  SharpProgram sharp;
  bool made = false;
  bool unavailable = false;  // the context has no framebuffer objects, or refused this one
};

// Binds the context's picture framebuffer, made on first use. The context must be current.
void BindOffscreenFrame(HGLRC__& context);

// Shows the current context's picture in its window and swaps; false when the window has no SDL window.
bool PresentWindow(HWND__& window);

// The picture: the client area the game asked for.
Extent PictureExtent(const HWND__& window);

// The window's drawable in pixels (larger than its size in points on a HiDPI display).
Extent DrawableExtent(const HWND__& window);

// Where the picture shows in the window's drawable.
Placement PicturePlacement(const HWND__& window);

// The picture point under a point of the window as SDL reports the pointer (in window points).
POINT PicturePointOfWindow(const HWND__& window, int x, int y);

}  // namespace platform
