// The GL context the game gets: current on its window, legacy drawing works, the swap runs the test hook.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform_fixture.h"

namespace platform_testing {
namespace {

using GlContextTest = PlatformTest;

// Checks the GL context through the Windows-style calls the game makes, on windows and contexts
// supplied by the fixture. The first test asks the context about itself and then draws with
// immediate mode and reads a pixel back. The others follow the life of a context: created, made
// current, swapped, released and deleted. A null GL_VERSION string serves throughout as the sign
// that no context is current.
TEST_F(GlContextTest, ContextIsALegacyDoubleBufferedOneWhereImmediateModeDraws) {
  const GlWindowParts parts = MakeCurrentGlWindow();
  ASSERT_NE(parts.context, nullptr);
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  EXPECT_FALSE(std::string(version).empty());
  GLint depthBits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  EXPECT_GE(depthBits, 16);
  // The game draws into an offscreen picture; double buffering is the window's own.
  GLint picture = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &picture);
  EXPECT_NE(picture, 0);
  // GL_DOUBLEBUFFER answers for the bound framebuffer, so the window's own is bound for the
  // question. The offscreen picture is bound again afterwards, so the drawing below goes where the
  // game's does.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLboolean doubleBuffered = GL_FALSE;
  glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
  EXPECT_EQ(doubleBuffered, GL_TRUE);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(picture));

  glViewport(0, 0, CLIENT_WIDTH, CLIENT_HEIGHT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // With the bottom at CLIENT_HEIGHT and the top at 0, one unit is one pixel and y runs downwards,
  // so the quad fills the whole client area.
  glOrtho(0, CLIENT_WIDTH, CLIENT_HEIGHT, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The depth buffer is not cleared here, so a depth test could reject the quad.
  glDisable(GL_DEPTH_TEST);
  glColor3ub(255, 0, 0);
  glBegin(GL_QUADS);
  glVertex2i(0, 0);
  glVertex2i(CLIENT_WIDTH, 0);
  glVertex2i(CLIENT_WIDTH, CLIENT_HEIGHT);
  glVertex2i(0, CLIENT_HEIGHT);
  glEnd();
  glFinish();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // Starts as zeros, so a read that does nothing fails the check for red.
  std::array<GLubyte, 4> pixel{};
  glReadPixels(CLIENT_WIDTH / 2, CLIENT_HEIGHT / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[1], 0);
  EXPECT_EQ(pixel[2], 0);
}

TEST_F(GlContextTest, SwapRunsTheHookAndTheContextCanBeReleasedAndDeleted) {
  const GlWindowParts parts = MakeCurrentGlWindow();
  ASSERT_NE(parts.context, nullptr);
  int swaps = 0;
  platform_test::SetSwapHook([&swaps] { ++swaps; });
  EXPECT_TRUE(SwapBuffers(parts.deviceContext));
  EXPECT_TRUE(SwapBuffers(parts.deviceContext));
  EXPECT_EQ(swaps, 2);

  EXPECT_TRUE(wglMakeCurrent(parts.deviceContext, nullptr));
  EXPECT_EQ(glGetString(GL_VERSION), nullptr);  // nothing is current now
  EXPECT_TRUE(wglDeleteContext(parts.context));
  // The handle is gone after the first delete, so neither deleting it again nor making it current
  // works.
  EXPECT_FALSE(wglDeleteContext(parts.context));
  EXPECT_FALSE(wglMakeCurrent(parts.deviceContext, parts.context));
  EXPECT_EQ(ReleaseDC(parts.window, parts.deviceContext), 1);
  EXPECT_TRUE(DestroyWindow(parts.window));
  // A swap on a destroyed window fails and does not run the hook, so the count stays at 2.
  EXPECT_FALSE(SwapBuffers(parts.deviceContext));
  EXPECT_EQ(swaps, 2);
}

TEST_F(GlContextTest, PixelFormatIsSetOnceAndANewContextIsNotMadeCurrent) {
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);
  HDC deviceContext = GetDC(window);
  const PIXELFORMATDESCRIPTOR format = GamePixelFormat();
  // Refused although it is the game's own format; the device context can still create a GL context
  // below.
  EXPECT_FALSE(SetPixelFormat(deviceContext, ChoosePixelFormat(deviceContext, &format), &format));
  PIXELFORMATDESCRIPTOR noGl = format;
  // Without the OpenGL flag there is no match, which is reported as 0.
  noGl.dwFlags = PFD_DRAW_TO_WINDOW;
  EXPECT_EQ(ChoosePixelFormat(deviceContext, &noGl), 0);

  HGLRC context = wglCreateContext(deviceContext);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(glGetString(GL_VERSION), nullptr);
  EXPECT_TRUE(wglMakeCurrent(deviceContext, context));
  EXPECT_NE(glGetString(GL_VERSION), nullptr);
}

}  // namespace
}  // namespace platform_testing
