// The shared shapes read back from the frame: the pointer's colours, the arrowheads' outlines and the shaded scroll
// arrows, with the colour and texturing each leaves behind.
#include <cmath>

#include "app/input_state.h"
#include "app/overlays.h"
#include "gfx/shape_lists.h"
#include "gl_fixture.h"

namespace {

using ShapeDraw = GlTest;

constexpr Rgb WHITE = {255, 255, 255};
constexpr Rgb BLACK = {0, 0, 0};
constexpr Rgb CURSOR_FILL = {84, 188, 44};

// True when some pixel within one of (x, y) has the colour: line pixels are placed by the rasteriser's own rules.
bool ColourAround(int32_t x, int32_t y, Rgb colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (PixelAt(x + dx, y + dy) == colour) return true;
    }
  }
  return false;
}

TEST_F(ShapeDraw, CursorIsGreenWithABlackOutlineAtThePointerAndLeavesBlack) {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  gInputState.mouse.x = 100;
  gInputState.mouse.y = 100;
  glTranslatef(300, 300, 0);  // a scene's leftover transform must not move the pointer
  DrawCursor();
  EXPECT_EQ(PixelAt(107, 107), CURSOR_FILL);
  EXPECT_TRUE(ColourAround(103, 107, BLACK));  // edge from the tip to (7, 15)
  EXPECT_TRUE(ColourAround(111, 111, BLACK));  // edge from (7, 15) to (15, 7)
  EXPECT_TRUE(ColourAround(107, 103, BLACK));  // edge from (15, 7) back to the tip
  EXPECT_EQ(PixelAt(98, 98), WHITE);
  EXPECT_EQ(PixelAt(114, 114), WHITE);
  EXPECT_EQ(CurrentColour(), BLACK);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

// The shade a smooth triangle gives at the centre of pixel (x, y).
Rgb Shade(int32_t x, int32_t y, const float (&corners)[3][2], const Rgb (&colours)[3]) {
  const float px = x + 0.5f;
  const float py = y + 0.5f;
  const auto& [a, b, c] = corners;
  const float area = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
  const float wb = ((px - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (py - a[1])) / area;
  const float wc = ((b[0] - a[0]) * (py - a[1]) - (px - a[0]) * (b[1] - a[1])) / area;
  const float wa = 1 - wb - wc;
  auto mix = [&](uint8_t Rgb::*channel) {
    return static_cast<uint8_t>(
        std::lround(wa * colours[0].*channel + wb * colours[1].*channel + wc * colours[2].*channel));
  };
  return {mix(&Rgb::r), mix(&Rgb::g), mix(&Rgb::b)};
}

TEST_F(ShapeDraw, ScrollArrowsAreShadedPerVertexAndLeaveWhite) {
  constexpr Rgb LIGHT = {255, 170, 54};
  constexpr Rgb MIDDLE = {247, 94, 37};
  constexpr Rgb DARK = {150, 0, 0};
  const float up[3][2] = {{580, 280}, {570, 310}, {590, 310}};
  const Rgb upColours[3] = {LIGHT, MIDDLE, DARK};
  const float down[3][2] = {{590, 320}, {570, 320}, {580, 350}};
  const Rgb downColours[3] = {MIDDLE, DARK, LIGHT};
  glColor3ub(0, 0, 255);
  CallShapeList(LIST_UPDOWN_ARROWS);
  for (const auto& [x, y] : {std::pair{580, 285}, {575, 305}, {585, 305}, {580, 300}}) {
    SCOPED_TRACE(testing::Message() << "up arrow at " << x << ", " << y);
    EXPECT_TRUE(harness::Near(PixelAt(x, y), Shade(x, y, up, upColours), 3)) << PixelAt(x, y);
  }
  for (const auto& [x, y] : {std::pair{580, 345}, {575, 323}, {585, 323}, {580, 330}}) {
    SCOPED_TRACE(testing::Message() << "down arrow at " << x << ", " << y);
    EXPECT_TRUE(harness::Near(PixelAt(x, y), Shade(x, y, down, downColours), 3)) << PixelAt(x, y);
  }
  EXPECT_EQ(PixelAt(580, 315), CLEAR_COLOUR);  // the gap between the two
  EXPECT_EQ(CurrentColour(), WHITE);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

// Both arrowheads are darts: filled up to the tip, open in the notch.
TEST_F(ShapeDraw, ArrowheadsFillTheirDartShape) {
  const struct {
    int32_t list;
    int32_t x, y;
    bool filled;
  } points[] = {
      {LIST_ARROW_LEFT, 3, 13, true},   {LIST_ARROW_LEFT, 30, 13, true},  {LIST_ARROW_LEFT, 46, 3, true},
      {LIST_ARROW_LEFT, 46, 22, true},  {LIST_ARROW_LEFT, 46, 13, false}, {LIST_ARROW_LEFT, 20, 2, false},
      {LIST_ARROW_RIGHT, 46, 13, true}, {LIST_ARROW_RIGHT, 20, 13, true}, {LIST_ARROW_RIGHT, 3, 3, true},
      {LIST_ARROW_RIGHT, 3, 22, true},  {LIST_ARROW_RIGHT, 4, 13, false}, {LIST_ARROW_RIGHT, 30, 2, false},
  };
  constexpr Rgb ARROW = {0, 255, 0};
  for (const auto& point : points) {
    SCOPED_TRACE(testing::Message() << "list " << point.list << " at " << point.x << ", " << point.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(100, 100, 0);
    glColor3ub(ARROW.r, ARROW.g, ARROW.b);
    CallShapeList(point.list);
    EXPECT_EQ(PixelAt(100 + point.x, 100 + point.y), point.filled ? ARROW : CLEAR_COLOUR);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  }
}

}  // namespace
