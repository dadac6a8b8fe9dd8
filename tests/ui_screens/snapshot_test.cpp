// The results screen in a GL window: the finished map read back into the snapshot, its failure, and the two views.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/gl_window.h"
#include "app/input_state.h"
#include "app/scene_manager.h"
#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/terrain_map.h"
#include "platform/test_hooks.h"
#include "profiles/profile_store.h"
#include "ui/backdrop.h"
#include "ui/results_scene.h"

namespace {

struct MapCell {
  int32_t x;
  int32_t y;
  bool operator==(const MapCell&) const = default;
};

// Each cell's colour names the cell, so every dot of the picture tells which cell it shows.
Cell CellColour(int32_t x, int32_t y) {
  return {static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(y & 0xFF),
          static_cast<uint8_t>(64 * (x >> 8) + 128 * (y >> 8) + 32), CELL_DIRT};
}

MapCell CellOfColour(const uint8_t* rgba) {
  return {rgba[0] + 256 * (rgba[2] / 64 % 2), rgba[1] + 256 * (rgba[2] / 128)};
}

class SnapshotTest : public harness::GlSceneTest {
 protected:
  void TearDown() override {
    results_test::FailSnapshotAllocation(false);
    UseMap(0);
    harness::GlSceneTest::TearDown();
  }

  // A finished map as a match at this cell size leaves it; 0 for no map.
  static void UseMap(int32_t cellSize) {
    FreeTerrain(gMatch.cells);
    gMatch.cells = nullptr;
    gMatch.mapCols = gMatch.mapRows = 0;
    if (cellSize == 0) return;
    gMatch.mapCols = gMatch.viewsAcross * 260 / cellSize;
    gMatch.mapRows = gMatch.viewsDown * 300 / cellSize;
    gMatch.cells = AllocateTerrain(gMatch.mapCols, gMatch.mapRows);
    ASSERT_NE(gMatch.cells, nullptr);
    for (int32_t x = 0; x < gMatch.mapCols; ++x) {
      for (int32_t y = 0; y < gMatch.mapRows; ++y) gMatch.cells[x][y] = CellColour(x, y);
    }
  }

  // The snapshot's dot at virtual-screen (x, y); its rows are stored bottom row first.
  static const uint8_t* SnapshotDot(int32_t x, int32_t y) {
    const TgaImage& snapshot = gImageBank.images[IMG_SNAPSHOT];
    return snapshot.pixels + 4 * ((VIRTUAL_SCREEN_HEIGHT - 1 - y) * VIRTUAL_SCREEN_WIDTH + x);
  }

  static MapCell CellAtDot(int32_t i, int32_t j) {
    return CellOfColour(SnapshotDot(SNAPSHOT_MAP_LEFT + i, SNAPSHOT_MAP_TOP + j));
  }
};

// The cells one line of dots shows, in order: first cell 0, never backwards, never skipping more than the scale does.
std::vector<int32_t> CheckedLine(const std::vector<int32_t>& cells, int32_t maxStep) {
  EXPECT_EQ(cells.front(), 0);
  for (size_t k = 1; k < cells.size(); ++k) {
    const int32_t step = cells[k] - cells[k - 1];
    EXPECT_TRUE(step >= 0 && step <= maxStep) << "dot " << k << " steps " << step;
  }
  return cells;
}

TEST_F(SnapshotTest, EveryDotShowsTheNearestCellWithoutLeavingTheMap) {
  struct Case {
    int32_t cellSize;
    int32_t lastCol;  // the cell the last dot of a line shows
    int32_t lastRow;
    int32_t rowStep;  // at most, between neighbouring dots
    int32_t colsShown;
    int32_t rowsShown;
    int32_t maxDotsPerCol;
    int32_t maxDotsPerRow;
  };
  // 416 x 480 cells at size 5: every column (some twice), 400 of the rows. 208 x 240 at size 10: every cell.
  for (const Case& c : {Case{5, 415, 478, 2, 416, 400, 2, 1}, Case{10, 207, 239, 1, 208, 240, 3, 2}}) {
    SCOPED_TRACE(c.cellSize);
    SwitchScene(SCENE_MAIN_MENU);  // leaving the results frees the map, so each case comes from the menu
    UseMap(c.cellSize);
    SwitchScene(SCENE_RESULTS);
    ASSERT_TRUE(gResultsScene.snapshotReady);
    ASSERT_EQ(gImageBank.images[IMG_SNAPSHOT].width, VIRTUAL_SCREEN_WIDTH);

    std::vector<int32_t> colOfDot, rowOfDot;
    for (int32_t i = 0; i < SNAPSHOT_MAP_WIDTH; ++i) colOfDot.push_back(CellAtDot(i, 0).x);
    for (int32_t j = 0; j < SNAPSHOT_MAP_HEIGHT; ++j) rowOfDot.push_back(CellAtDot(0, j).y);
    CheckedLine(colOfDot, 1);
    CheckedLine(rowOfDot, c.rowStep);
    EXPECT_EQ(colOfDot.back(), c.lastCol);
    EXPECT_EQ(rowOfDot.back(), c.lastRow);
    std::map<int32_t, int32_t> dotsPerCol, dotsPerRow;
    for (int32_t col : colOfDot) ++dotsPerCol[col];
    for (int32_t row : rowOfDot) ++dotsPerRow[row];
    EXPECT_EQ(static_cast<int32_t>(dotsPerCol.size()), c.colsShown);
    EXPECT_EQ(static_cast<int32_t>(dotsPerRow.size()), c.rowsShown);
    for (const auto& [col, dots] : dotsPerCol) EXPECT_LE(dots, c.maxDotsPerCol) << "column " << col;
    for (const auto& [row, dots] : dotsPerRow) EXPECT_LE(dots, c.maxDotsPerRow) << "row " << row;

    // Every other dot shows the cell of its column and its row.
    int32_t mismatches = 0;
    for (int32_t i = 0; i < SNAPSHOT_MAP_WIDTH; ++i) {
      for (int32_t j = 0; j < SNAPSHOT_MAP_HEIGHT; ++j) {
        mismatches += !(CellAtDot(i, j) == MapCell{colOfDot[i], rowOfDot[j]});
      }
    }
    EXPECT_EQ(mismatches, 0);
    harness::SaveScreenshot("results_map_cell_size_" + std::to_string(c.cellSize));
  }
}

harness::Rgb BackdropPixel(int32_t x, int32_t y) {
  DrawBackdrop(IMG_BACKGROUND_PLAY);
  return harness::PixelAt(x, y);
}

TEST_F(SnapshotTest, FailedAllocationIsReportedAndEndsTheProgramWithoutTheSnapshot) {
  UseMap(10);
  SwitchScene(SCENE_RESULTS);  // an earlier visit leaves a snapshot texture behind
  SwitchScene(SCENE_MAIN_MENU);
  results_test::FailSnapshotAllocation(true);
  platform_test::ScriptMessageBoxes({IDOK});
  gGlWindow.keepRunning = true;
  SwitchScene(SCENE_RESULTS);

  ASSERT_EQ(platform_test::MessageBoxLog().size(), 1u);
  const platform_test::MessageBoxRecord& box = platform_test::MessageBoxLog().back();
  EXPECT_EQ(box.text, "Nedostatok pam\xE4te pre vyslednu mapu!");
  EXPECT_EQ(box.caption, "Chyba");
  EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONERROR));
  EXPECT_FALSE(gGlWindow.keepRunning) << "the program is asked to end";
  EXPECT_EQ(gImageBank.images[IMG_SNAPSHOT].pixels, nullptr);

  const harness::Rgb background = BackdropPixel(320, 240);
  Render();
  EXPECT_EQ(harness::PixelAt(320, 240), background) << "the last frame shows no stale map";
}

TEST_F(SnapshotTest, WithoutAFinishedMapThePictureIsTheBackgroundAlone) {
  UseMap(0);
  SwitchScene(SCENE_RESULTS);
  ASSERT_TRUE(gResultsScene.snapshotReady);
  const uint8_t* dot = SnapshotDot(320, 240);
  EXPECT_TRUE(harness::Near({dot[0], dot[1], dot[2]}, BackdropPixel(320, 240), 0));
}

TEST_F(SnapshotTest, EveryVisitOpensOnTheMapAndOkTurnsToTheRanking) {
  auto click = [this](int32_t x, int32_t y) {
    harness::Mouse(WM_MOUSEMOVE, x, y);
    harness::Mouse(WM_LBUTTONDOWN, x, y);
    Frame();
    harness::Mouse(WM_LBUTTONUP, x, y);
    Frame();
  };
  UseMap(5);
  ASSERT_TRUE(LoadProfiles());
  harness::AddUserProfiles(8);
  gProfileStore.profiles[4].gamesWon = 3;
  gMatch.result.winner = gProfileStore.profiles[4];
  SwitchScene(SCENE_RESULTS);
  Frames(40);
  harness::SaveScreenshot("results_map_view");
  click(540, 420);
  EXPECT_FALSE(gResultsScene.showSnapshot);
  EXPECT_EQ(gSceneManager.current, SCENE_RESULTS);
  EXPECT_STREQ(gResultsScene.ranking[0].nickname, "Hrac 3");
  harness::Mouse(WM_MOUSEMOVE, 580, 335);
  harness::Mouse(WM_LBUTTONDOWN, 580, 335);
  Frames(30);
  harness::Mouse(WM_LBUTTONUP, 580, 335);
  EXPECT_EQ(gResultsScene.scroll, 30);
  Frame();
  harness::SaveScreenshot("results_ranking_view");
  click(540, 420);
  EXPECT_EQ(gSceneManager.current, SCENE_MAIN_MENU);
  EXPECT_EQ(gMatch.cells, nullptr) << "the finished match's map is freed";
  EXPECT_EQ(gImageBank.images[IMG_SNAPSHOT].pixels, nullptr);

  SwitchScene(SCENE_RESULTS);
  EXPECT_TRUE(gResultsScene.showSnapshot);
  EXPECT_EQ(gResultsScene.scroll, 0);
  harness::Key(VK_ESCAPE, true);
  Frame();
  harness::Key(VK_ESCAPE, false);
  EXPECT_EQ(gSceneManager.current, SCENE_MAIN_MENU);
  EXPECT_TRUE(gResultsScene.showSnapshot) << "Escape leaves without the ranking";
}

}  // namespace
