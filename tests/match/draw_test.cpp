// What the match core draws, read back from a real GL window: the loading frame, the explosion rings, a tank.
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/gl.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match_fixture.h"

using harness::PixelAt;
using harness::Rgb;

namespace {

constexpr Rgb BLACK{0, 0, 0};

class MatchDrawTest : public harness::GlSceneTest {
 protected:
  static void ClearToBlack() {
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glColor3ub(0, 0, 0);
    glRecti(0, 0, 640, 480);
    glEnable(GL_TEXTURE_2D);
  }

  static void DrawTankAt(const Tank& tank, int32_t x, int32_t y) {
    glLoadIdentity();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0);
    DrawTank(tank);
  }
};

TEST_F(MatchDrawTest, LoadingFrameIsPresentedBeforeTheMapIsBuilt) {
  // The first match of a run has no map before it; a later one still has the last match's, of another cell size here.
  for (const int32_t previousCellSize : {0, 10}) {
    SCOPED_TRACE(previousCellSize);
    if (previousCellSize != 0) match_fixture::StartMatch(previousCellSize);
    const TerrainMap previousMap = gMatch.cells;
    const int32_t previousCols = gMatch.mapCols;
    ClearToBlack();
    // Read at the moment of the swap. Front-buffer reads come back black under the virtual display, but its software
    // renderer keeps the back buffer through a swap.
    int32_t swaps = 0;
    int32_t black = -1;
    int32_t green = -1;
    bool mapUntouched = false;
    platform_test::SetSwapHook([&] {
      ++swaps;
      mapUntouched = gMatch.cells == previousMap && gMatch.mapCols == previousCols;
      harness::SaveScreenshot("match_loading");
      black = 0;
      green = 0;
      for (int32_t x = 0; x < 640; x += 4) {
        black += PixelAt(x, 100) == BLACK;
        for (int32_t y = 225; y < 250; ++y) green += harness::Near(PixelAt(x, y), Rgb{84, 188, 44}, 16);
      }
    });
    match_fixture::StartMatch(5);
    platform_test::SetSwapHook(nullptr);
    EXPECT_EQ(swaps, 1);
    EXPECT_TRUE(mapUntouched) << "the new map was begun before the loading frame was shown";
    EXPECT_EQ(gMatch.mapCols, 416);
    EXPECT_EQ(black, 0);   // the playing background covers the screen
    EXPECT_GT(green, 20);  // "LOADING ..." in green around y 245
  }
}

TEST_F(MatchDrawTest, RingsGrowSixUnitsPerFrameAndStopAfterSeven) {
  Tank& tank = gMatch.tanks[0];
  tank.exploding = true;
  // Rings are drawn from k = 15 down to 1, so a pixel shows the smallest k whose ring, k + 6 * frame to 3 units beyond,
  // covers the pixel's centre: r + 0.5 units to the right of the tank's centre.
  const struct {
    int32_t frame, radius;
    Rgb colour;
  } cases[] = {{0, 10, {220, 150, 0}}, {0, 2, {220, 80, 0}}, {2, 20, {220, 130, 0}}, {6, 50, {220, 190, 0}},
               {0, 25, BLACK},         {6, 30, BLACK},        {7, 50, BLACK}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame << " / " << c.radius);
    ClearToBlack();
    tank.explosionFrame = c.frame;
    DrawTankAt(tank, 320, 240);
    EXPECT_TRUE(harness::Near(PixelAt(320 + c.radius, 240), c.colour)) << PixelAt(320 + c.radius, 240);
  }
  tank.exploding = false;
}

// The picture's barrel is grey and its body is in the team's colour, so 12 units from the centre the barrel shows on
// the side the tank faces and the body on the other.
TEST_F(MatchDrawTest, TankCoversFortyUnitsWithItsBarrelWhereItFaces) {
  const auto isBarrelGrey = [](Rgb c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 12 && c.r > 50;
  };
  Tank& tank = gMatch.tanks[0];
  tank.exploding = false;
  const struct {
    int32_t direction;
    int32_t dx, dy;  // where it faces on the screen, y down
  } cases[] = {{DIR_UP, 0, -1},   {DIR_UP_RIGHT, 1, -1},  {DIR_RIGHT, 1, 0}, {DIR_DOWN_RIGHT, 1, 1},
               {DIR_DOWN, 0, 1},  {DIR_DOWN_LEFT, -1, 1}, {DIR_LEFT, -1, 0}, {DIR_UP_LEFT, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    ClearToBlack();
    tank.direction = c.direction;
    DrawTankAt(tank, 320, 240);
    EXPECT_NE(PixelAt(320, 240), BLACK);
    EXPECT_EQ(PixelAt(320 + 30, 240), BLACK);
    EXPECT_EQ(PixelAt(320, 240 + 30), BLACK);
    const int32_t reach = c.dx != 0 && c.dy != 0 ? 9 : 12;  // 9 across and down is 12.7 units along a diagonal
    const Rgb front = PixelAt(320 + c.dx * reach, 240 + c.dy * reach);
    const Rgb back = PixelAt(320 - c.dx * reach, 240 - c.dy * reach);
    EXPECT_TRUE(isBarrelGrey(front)) << "ahead " << front;
    EXPECT_FALSE(isBarrelGrey(back)) << "behind " << back;
    if (c.direction == DIR_UP_LEFT) harness::SaveScreenshot("match_tank_up_left");
  }
}

}  // namespace
