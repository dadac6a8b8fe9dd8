// What every new window's GL set-up leaves behind: the main menu running on the expected GL state.
#include <gtest/gtest.h>

#include "app/scene_manager.h"
#include "gfx/gl.h"
#include "harness/harness.h"

namespace {

// Neither test builds a scene of its own, so what they read is the state the fixture's set-up left
// behind.
class GlInit : public harness::GlSceneTest {};

TEST_F(GlInit, StartsTheMainMenuWithBlendFunctionSmoothShadingAndTexturing) {
  EXPECT_EQ(gSceneManager.current, SCENE_MAIN_MENU);
  EXPECT_EQ(gSceneManager.previous, SCENE_NONE);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  GLint source = 0, destination = 0, shading = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  glGetIntegerv(GL_SHADE_MODEL, &shading);
  EXPECT_EQ(source, GL_SRC_ALPHA);
  EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(shading, GL_SMOOTH);
}

TEST_F(GlInit, ProjectsOneUnitPerPixelWithTheOriginTopLeft) {
  // With texturing on, the quad's colour would be mixed with whatever texture is bound, so it goes
  // off for the drawing and back on afterwards.
  glDisable(GL_TEXTURE_2D);
  glColor3ub(255, 0, 0);
  glBegin(GL_QUADS);
  glVertex2i(0, 0);
  glVertex2i(10, 0);
  glVertex2i(10, 5);
  glVertex2i(0, 5);
  glEnd();
  glEnable(GL_TEXTURE_2D);
  // The quad spans 0 to 10 across and 0 to 5 down, which fills columns 0..9 and rows 0..4. Pixel
  // (9, 4) is therefore its last, and column 10 and row 5 are the first outside it.
  EXPECT_TRUE(harness::Near(harness::PixelAt(9, 4), {255, 0, 0}, 0));
  EXPECT_FALSE(harness::Near(harness::PixelAt(10, 4), {255, 0, 0}, 0));
  EXPECT_FALSE(harness::Near(harness::PixelAt(9, 5), {255, 0, 0}, 0));
}

}  // namespace
