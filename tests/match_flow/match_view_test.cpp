// The match picture in a real GL window: the textured path against the per-cell reference, and the status bars.
#include "match/match_flow.h"
#include "match/match_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/gl_window.h"
#include "app/random.h"
#include "app/scene_manager.h"
#include "app/shell.h"
#include "app/frame_clock.h"
#include "gfx/bitmap_font.h"
#include "gfx/gl.h"
#include "gfx/virtual_screen.h"
#include "harness/harness.h"
#include "match/changed_cells.h"
#include "match/crater.h"
#include "match/match.h"
#include "match/match_fixture.h"
#include "match/view_cells.h"
#include "profiles/profile_store.h"

namespace {

constexpr int32_t CELL_SIZES[] = {1, 2, 5, 10};
constexpr int32_t SCREEN_WIDTH = VIRTUAL_SCREEN_WIDTH;
constexpr int32_t SCREEN_HEIGHT = VIRTUAL_SCREEN_HEIGHT;
constexpr uint32_t RENDER_SEED = 777;

struct GlState {
  GLboolean texturing;
  GLboolean blending;
  GLboolean scissor;
  GLint binding;
  GLint unpackAlignment;
  GLint envMode;
  GLfloat colour[4];
  bool operator==(const GlState& other) const {
    return texturing == other.texturing && blending == other.blending && scissor == other.scissor &&
           binding == other.binding && unpackAlignment == other.unpackAlignment && envMode == other.envMode &&
           std::equal(colour, colour + 4, other.colour);
  }
};

GlState CurrentGlState() {
  GlState state{};
  state.texturing = glIsEnabled(GL_TEXTURE_2D);
  state.blending = glIsEnabled(GL_BLEND);
  state.scissor = glIsEnabled(GL_SCISSOR_TEST);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.binding);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &state.unpackAlignment);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &state.envMode);
  glGetFloatv(GL_CURRENT_COLOR, state.colour);
  return state;
}

// The whole picture, read back from the back buffer, bottom row first.
struct Picture {
  std::vector<uint8_t> rgb;
  uint32_t randomAfter = 0;
  GlState state{};
};

// (x, y) in virtual-screen units, y down.
harness::Rgb RgbAt(const Picture& picture, int32_t x, int32_t y) {
  const size_t at = (static_cast<size_t>(SCREEN_HEIGHT - 1 - y) * SCREEN_WIDTH + x) * 3;
  return {picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]};
}

class MatchViewTest : public harness::GlSceneTest {
 protected:
  // The two tanks half a view apart, so each view shows the other tank at its edge, and shots around them.
  static void StartScene(int32_t cellSize) {
    match_fixture::StartMatch(cellSize);
    Tank& red = gMatch.tanks[0];
    Tank& blue = gMatch.tanks[1];
    blue.x = red.x + gMatch.viewCols / 2;
    blue.y = red.y + gMatch.viewRows / 3;
    for (int32_t view = 0; view < 2; ++view) {
      ProjectileQueue& shots = gMatch.projectiles.inView[view];
      shots.Clear();
      const Tank& own = gMatch.tanks[view];
      shots.Push(Projectile{own.x + 3, own.y - gMatch.viewRows / 4, 50, DIR_UP, view});
      shots.Push(Projectile{own.x - gMatch.viewCols / 3, own.y + 2, 50, DIR_LEFT, view});
    }
  }

  // The per-cell path draws its labels through the glyph lists, so it is the reference for the text too.
  static Picture RenderWith(int32_t path, const int32_t noiseTimers[2], void (*render)() = RenderMatch) {
    gViewCellsPath = path;
    gTextBatchPath = path == VIEW_CELLS_PER_CELL ? TEXT_BATCH_GLYPH_LISTS : TEXT_BATCH_ONE_DRAW;
    gMatch.noiseTimer[0] = noiseTimers[0];
    gMatch.noiseTimer[1] = noiseTimers[1];
    gShotSpin = 1.0f;
    SeedRandom(RENDER_SEED);
    render();
    Picture picture;
    picture.randomAfter = RandomState();
    picture.state = CurrentGlState();
    picture.rgb.resize(static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, picture.rgb.data());
    return picture;
  }

  static void ExpectSamePictures(const Picture& textured, const Picture& reference) {
    EXPECT_EQ(textured.randomAfter, reference.randomAfter) << "the same draws in the same number";
    EXPECT_TRUE(textured.state == reference.state) << "the GL state left behind";
    int32_t differing = 0;
    for (int32_t y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int32_t x = 0; x < SCREEN_WIDTH; ++x) {
        const harness::Rgb got = RgbAt(textured, x, y);
        const harness::Rgb want = RgbAt(reference, x, y);
        if (got != want && differing++ == 0) {
          ADD_FAILURE() << "first difference at (" << x << ", " << y << "): " << got << " instead of " << want;
        }
      }
    }
    EXPECT_EQ(differing, 0);
  }

  // The reference itself shows the map: the corner pixel of each view is the colour of its corner cell.
  static void ExpectTerrainCorners(const Picture& reference) {
    for (int32_t view = 0; view < 2; ++view) {
      const Tank& own = gMatch.tanks[view];
      const Cell& topLeft = gMatch.cells[own.x - gMatch.viewCols / 2][own.y - gMatch.viewRows / 2];
      EXPECT_EQ(RgbAt(reference, MATCH_HALF_LEFT[view], MATCH_VIEW_TOP),
                (harness::Rgb{topLeft.red, topLeft.green, topLeft.blue}));
    }
  }
};

TEST_F(MatchViewTest, TexturedPathGivesTheReferencePictureAtEveryCellSize) {
  const int32_t normal[2] = {0, 0};
  const int32_t bothNoisy[2] = {30, 30};
  const int32_t leftNoisy[2] = {30, 0};
  for (int32_t cellSize : CELL_SIZES) {
    SCOPED_TRACE(testing::Message() << "cellSize " << cellSize);
    StartScene(cellSize);
    for (const int32_t* timers : {normal, bothNoisy, leftNoisy, normal}) {
      const Picture textured = RenderWith(VIEW_CELLS_TEXTURED, timers);
      const Picture reference = RenderWith(VIEW_CELLS_PER_CELL, timers);
      ExpectSamePictures(textured, reference);
      if (timers == normal) ExpectTerrainCorners(reference);
    }
  }
}

TEST_F(MatchViewTest, TexturedViewsSurviveANewRenderingContext) {
  const int32_t normal[2] = {0, 0};
  StartScene(2);
  RenderWith(VIEW_CELLS_TEXTURED, normal);
  ReleaseGlResources();
  DestroyGLWin();
  ASSERT_TRUE(CreateGLWin());
  ASSERT_TRUE(GLInit());
  ShowWindow(gGlWindow.window, SW_SHOW);
  const Picture textured = RenderWith(VIEW_CELLS_TEXTURED, normal);
  const Picture reference = RenderWith(VIEW_CELLS_PER_CELL, normal);
  ExpectSamePictures(textured, reference);
  ExpectTerrainCorners(reference);
}

// The textured views keep what they showed from frame to frame: scrolling in every direction, long jumps across the
// map, new craters and static in between must still give the reference picture every frame.
TEST_F(MatchViewTest, TexturedViewsFollowTheirTanksAndTheChangingMap) {
  const int32_t normal[2] = {0, 0};
  const int32_t rightNoisy[2] = {0, 30};
  struct Move {
    int32_t dx;
    int32_t dy;
  };
  const Move moves[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {2, 0}, {0, -3}};
  for (int32_t cellSize : CELL_SIZES) {
    SCOPED_TRACE(testing::Message() << "cellSize " << cellSize);
    StartScene(cellSize);
    Tank& red = gMatch.tanks[0];
    Tank& blue = gMatch.tanks[1];
    const auto expectFrame = [](const int32_t* timers, const char* what) {
      SCOPED_TRACE(what);
      const Picture textured = RenderWith(VIEW_CELLS_TEXTURED, timers);
      ExpectSamePictures(textured, RenderWith(VIEW_CELLS_PER_CELL, timers));
    };
    // Earth beside the red tank, laid before the first frame (which draws everything) and blasted later, so only the
    // crater's own notes can tell the views.
    const int32_t blastX = red.x + 2;
    const int32_t blastY = red.y - 4;
    constexpr int32_t PATCH = 3;
    for (int32_t dx = -PATCH; dx <= PATCH; ++dx) {
      for (int32_t dy = -PATCH; dy <= PATCH; ++dy) gMatch.cells[blastX + dx][blastY + dy] = Cell{200, 100, 50, CELL_DIRT};
    }
    expectFrame(normal, "first frame");
    for (const Move& move : moves) {
      red.x += move.dx;
      red.y += move.dy;
      blue.x -= move.dy;
      blue.y += move.dx;
      expectFrame(normal, "a step");
    }
    // The crater, and a cell repainted at the edge of the blue view.
    BlastCrater(blastX, blastY);
    ASSERT_EQ(match_fixture::CountKind(blastX, blastY, blastX + 1, blastY + 1, CELL_OPEN), 1) << "the crater's centre";
    Cell& edge = gMatch.cells[blue.x + gMatch.viewCols / 2 - 1][blue.y];
    edge = Cell{250, 1, 2, CELL_DIRT};
    NoteCellChanged(edge);
    expectFrame(normal, "craters");
    expectFrame(rightNoisy, "static on the right");
    expectFrame(normal, "the terrain back");
    // Home again: a jump of more than the texture holds.
    red.x = gMatch.mapCols - gMatch.viewCols / 2 - 1;
    red.y = gMatch.mapRows - gMatch.viewRows / 2 - 1;
    blue.x = gMatch.viewCols / 2;
    blue.y = gMatch.viewRows / 2;
    expectFrame(normal, "after a jump");
  }
}

// Two computer players drive, dig and shoot: every cell the match writes must reach the textured views.
TEST_F(MatchViewTest, TexturedViewsShowWhatAComputerMatchDigsAndBlasts) {
  constexpr int32_t FRAMES = 240;
  constexpr int32_t COMPARE_EVERY = 40;
  const int32_t normal[2] = {0, 0};
  for (int32_t cellSize : CELL_SIZES) {
    SCOPED_TRACE(testing::Message() << "cellSize " << cellSize);
    LoadProfiles();
    gProfileStore.players[0] = gProfileStore.profiles[0];
    gProfileStore.players[1] = gProfileStore.profiles[1];
    gMatch.cellSize = cellSize;
    gFrameClock.frameDelta = 16;
    gFrameClock.frameStart = 100000;
    EnterMatch();
    const int32_t openBefore = match_fixture::CountKind(0, 0, gMatch.mapCols, gMatch.mapRows, CELL_OPEN);
    for (int32_t frame = 1; frame <= FRAMES; ++frame) {
      BeginFrame(gFrameClock.lastFrameStart + 16);
      UpdateMatch();
      EndFrameUpdate();
      gViewCellsPath = VIEW_CELLS_TEXTURED;
      gTextBatchPath = TEXT_BATCH_ONE_DRAW;
      RenderMatch();
      if (frame % COMPARE_EVERY != 0) continue;
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      const Picture textured = RenderWith(VIEW_CELLS_TEXTURED, normal);
      ExpectSamePictures(textured, RenderWith(VIEW_CELLS_PER_CELL, normal));
    }
    EXPECT_GT(match_fixture::CountKind(0, 0, gMatch.mapCols, gMatch.mapRows, CELL_OPEN), openBefore)
        << "the computer players opened no cell";
  }
}

struct BarCase {
  const char* name;
  bool destructibleForts;
  int32_t hp;
  int32_t fortHp;
  int32_t energy;
  int32_t hpWidth;
  harness::Rgb hpColour;
  int32_t fortWidth;  // 0: no fort bar
  harness::Rgb fortColour;
  int32_t energyWidth;
  harness::Rgb energyColour;
};

// Pixel rows through the hit-point and energy bars, above their labels.
constexpr int32_t HP_ROW = 412;
constexpr int32_t ENERGY_ROW = 387;
constexpr int32_t FORT_BAR_OFFSET = 135;

const BarCase BAR_CASES[] = {
    {"full, forts on", true, 1000, 10000, 10000, 125, {0, 100, 0}, 125, {0, 100, 0}, 260, {0, 100, 0}},
    {"400 hp, a quarter fort, half energy",
     true,
     400,
     2500,
     5000,
     50,
     {200, 80, 0},
     31,
     {200, 50, 0},
     130,
     {200, 100, 0}},
    {"full, forts off", false, 1000, 2500, 10000, 260, {0, 100, 0}, 0, {200, 50, 0}, 260, {0, 100, 0}},
    {"400 hp, forts off", false, 400, 2500, 7500, 104, {200, 80, 0}, 0, {200, 50, 0}, 195, {100, 100, 0}},
};

// The fill covers columns left to left + width - 1; its frame lies on its edges, so only the inner columns are tested,
// and just past the end when no frame is there.
void ExpectBar(int32_t left, int32_t row, int32_t width, const harness::Rgb& colour, bool framedEnd) {
  EXPECT_EQ(harness::PixelAt(left + 2, row), colour) << "at the start";
  EXPECT_EQ(harness::PixelAt(left + width - 2, row), colour) << "at the end";
  if (!framedEnd) {
    EXPECT_NE(harness::PixelAt(left + width, row), colour) << "past the end";
  }
}

TEST_F(MatchViewTest, StatusBarsShowThePercentagesInTheRampColours) {
  for (const BarCase& c : BAR_CASES) {
    SCOPED_TRACE(c.name);
    StartScene(5);
    gMatch.destructibleForts = c.destructibleForts;
    for (int32_t player = 0; player < 2; ++player) {
      gMatch.tanks[player].hp = c.hp;
      gMatch.tanks[player].energy = c.energy;
      gMatch.forts[player].hp = c.fortHp;
    }
    const int32_t timers[2] = {0, 0};
    RenderWith(VIEW_CELLS_TEXTURED, timers);
    for (int32_t left : MATCH_HALF_LEFT) {
      SCOPED_TRACE(left);
      const bool hpFramed = c.hpWidth == (c.destructibleForts ? 125 : MATCH_VIEW_WIDTH);
      ExpectBar(left, HP_ROW, c.hpWidth, c.hpColour, hpFramed);
      if (c.fortWidth > 0) {
        ExpectBar(left + FORT_BAR_OFFSET, HP_ROW, c.fortWidth, c.fortColour, false);
      } else {
        for (int32_t x = left + FORT_BAR_OFFSET; x < left + MATCH_VIEW_WIDTH; x += 5) {
          EXPECT_NE(harness::PixelAt(x, HP_ROW), c.fortColour) << "no fort bar, at " << x;
        }
      }
      ExpectBar(left, ENERGY_ROW, c.energyWidth, c.energyColour, c.energyWidth == MATCH_VIEW_WIDTH);
    }
  }
}

// Paused, the views show the map as it stands: no burst of static starts or runs on, nothing is drawn at random, and
// the whole picture is dimmed under the word.
TEST_F(MatchViewTest, APausedPictureStandsStillDimmed) {
  StartScene(5);
  for (Tank& tank : gMatch.tanks) tank.energy = 500;  // 5 %: static would start on one frame in five
  const int32_t noisy[2] = {30, 0};
  const Picture running = RenderWith(VIEW_CELLS_TEXTURED, noisy);
  gMatch.paused = true;
  const Picture paused = RenderWith(VIEW_CELLS_TEXTURED, noisy);
  SeedRandom(RENDER_SEED);
  EXPECT_EQ(paused.randomAfter, RandomState());
  EXPECT_EQ(gMatch.noiseTimer[0], 30);
  EXPECT_EQ(gMatch.noiseTimer[1], 0);
  EXPECT_EQ(paused.state.texturing, running.state.texturing);
  EXPECT_EQ(paused.state.blending, running.state.blending);
  EXPECT_EQ(paused.state.scissor, running.state.scissor);
  const harness::Rgb desk = RgbAt(running, 5, 5);
  const harness::Rgb dimmed = RgbAt(paused, 5, 5);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (desk.r + desk.g + desk.b) / 2) << desk << " under the veil";
  harness::SaveScreenshot("match_paused_low_energy");
}

// The own view shows this machine's view alone, enlarged 1.6 times to the picture's height and centred: each cell of
// it lands 1.6 times as far from the view's corner, whichever seat is shown. Its bars lie over its foot.
TEST_F(MatchViewTest, TheOwnViewEnlargesOnlyThatPlayersView) {
  constexpr float SCALE = 1.6f;
  constexpr int32_t SHOWN_LEFT = 112;
  void (*const renders[2])() = {[] { RenderOwnView(0); }, [] { RenderOwnView(1); }};
  StartScene(5);
  const int32_t timers[2] = {0, 0};
  for (int32_t view = 0; view < 2; ++view) {
    SCOPED_TRACE(view);
    const Picture picture = RenderWith(VIEW_CELLS_TEXTURED, timers, renders[view]);
    if (view == 1) harness::SaveScreenshot("match_own_view_blue");
    const Tank& own = gMatch.tanks[view];
    // Cells of the top row and the left column, away from the tanks and shots.
    for (const auto& [col, row] : {std::pair{0, 0}, {7, 0}, {40, 0}, {51, 0}, {0, 20}, {0, 59}}) {
      const Cell& cell = gMatch.cells[own.x - gMatch.viewCols / 2 + col][own.y - gMatch.viewRows / 2 + row];
      const auto x = static_cast<int32_t>(SHOWN_LEFT + SCALE * (5.0f * static_cast<float>(col) + 2.5f));
      const auto y = static_cast<int32_t>(SCALE * (5.0f * static_cast<float>(row) + 2.5f));
      EXPECT_EQ(RgbAt(picture, x, y), (harness::Rgb{cell.red, cell.green, cell.blue})) << col << ", " << row;
    }
    EXPECT_EQ(RgbAt(picture, 210, 440), (harness::Rgb{0, 100, 0})) << "a full energy bar over the view's foot";
    EXPECT_TRUE(picture.state == RenderWith(VIEW_CELLS_TEXTURED, timers).state) << "the GL state left behind";
  }
}

}  // namespace
