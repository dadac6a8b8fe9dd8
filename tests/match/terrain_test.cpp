// The map a match starts on: derived sizes, pinned maps per seed, the border and band invariants, and allocation failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/gl_window.h"
#include "match/match.h"
#include "app/random.h"
#include "match/terrain_fill.h"
#include "match/terrain_map.h"
#include "match_fixture.h"
#include "platform/test_hooks.h"

using namespace match_fixture;

namespace {

// Checks the map that StartMatch builds in several independent ways. Checksums over the cell
// bytes, or over one border column, catch changes in the random draws, while scans of the cells
// test rules about the map's make-up: what the border consists of, which colours belong to each
// kind, where fort cells may lie and how the rock bands vary. Tests start matches at the cell
// sizes in the table and then read the shared match state directly. The last ones restart over a
// used match and force an allocation failure.
uint64_t MapChecksum() {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (int32_t x = 0; x < gMatch.mapCols; ++x) {
    // Each cells[x] is a whole column, read as 4 bytes per cell, so a change to the layout of Cell
    // changes the pinned sums even if the map looks the same.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(gMatch.cells[x]);
    for (int32_t i = 0; i < gMatch.mapRows * 4; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  }
  return hash;
}

// The fort's position is its centre and the square is half open: size 32 covers x - 16 to x + 15.
bool InFortSquare(const Fort& fort, int32_t x, int32_t y) {
  const int32_t left = fort.x - fort.size / 2;
  const int32_t top = fort.y - fort.size / 2;
  return left <= x && x < left + fort.size && top <= y && y < top + fort.size;
}

bool InAnyFort(int32_t x, int32_t y) { return InFortSquare(gMatch.forts[0], x, y) || InFortSquare(gMatch.forts[1], x, y); }

bool InRange(uint8_t value, int32_t low, int32_t high) { return low <= value && value <= high; }

struct SizeRow {
  int32_t cellSize;
  int32_t mapCols, mapRows, tankSize, viewCols, viewRows, step;
  int32_t fortSize, fortWall, gateInset;
  float digTime, digEnergy;
};

// Lengths times the cell size are the same in each row: 416 x 5 = 2080 for the map's width, 8 x 5
// = 40 for the tank. The dig values grow with the cell's area instead: time is size squared / 2
// and energy size squared / 10, so size 5 gives 12.5 and 2.5.
const SizeRow SIZE_TABLE[] = {
    {1, 2080, 2400, 40, 260, 300, 10, 160, 10, 50, 0.5f, 0.1f},
    {2, 1040, 1200, 20, 130, 150, 5, 80, 5, 25, 2.0f, 0.4f},
    {5, 416, 480, 8, 52, 60, 2, 32, 2, 10, 12.5f, 2.5f},
    {10, 208, 240, 4, 26, 30, 1, 16, 1, 5, 50.0f, 10.0f},
};

class TerrainTest : public testing::Test {
 protected:
  // The failure switch is global. A test that stops at a failed ASSERT while it is on would
  // otherwise leave the tests after it without a map.
  void TearDown() override { terrain_test::FailAllocation(false); }
};

TEST_F(TerrainTest, DerivedSizesFollowTheCellSize) {
  for (const SizeRow& row : SIZE_TABLE) {
    SCOPED_TRACE(row.cellSize);
    StartMatch(row.cellSize);
    EXPECT_EQ(gMatch.mapCols, row.mapCols);
    EXPECT_EQ(gMatch.mapRows, row.mapRows);
    EXPECT_EQ(gMatch.tankSize, row.tankSize);
    EXPECT_EQ(gMatch.viewCols, row.viewCols);
    EXPECT_EQ(gMatch.viewRows, row.viewRows);
    EXPECT_EQ(gMatch.step, row.step);
    EXPECT_EQ(gMatch.forts[1].size, row.fortSize);
    EXPECT_EQ(gMatch.forts[1].wall, row.fortWall);
    EXPECT_EQ(gMatch.forts[1].gateInset, row.gateInset);
    EXPECT_FLOAT_EQ(gMatch.digTimePerCell, row.digTime);
    EXPECT_FLOAT_EQ(gMatch.digEnergyPerCell, row.digEnergy);
    EXPECT_EQ(gMatch.roundTimer, ROUND_PAUSE_MS);
  }
}

// Computed once and cross-checked with a separate model of the draw order; any change to the number or order of draws,
// a colour range or a bound changes them. The forts are included; fill and forts are both seeded with frameStart.
TEST_F(TerrainTest, SeedAndSettingsPinTheMap) {
  const struct {
    int32_t cellSize;
    uint64_t checksum;
  } pinned[] = {
      {1, 0x47784c7f749efb6bull},
      {2, 0x1561401b83d6c979ull},
      {5, 0xa6c6607ff9dcf58aull},
      {10, 0x0c3732840363f3e0ull},
  };
  for (const auto& expected : pinned) {
    SCOPED_TRACE(expected.cellSize);
    StartMatch(expected.cellSize, 16, 100000);
    EXPECT_EQ(MapChecksum(), expected.checksum) << std::hex << MapChecksum();
  }
}

// The fill split across threads builds the very map of one pass and leaves the generator where one pass leaves it.
TEST_F(TerrainTest, FillGivesTheSameMapInAnyNumberOfChunks) {
  for (const SizeRow& row : SIZE_TABLE) {
    StartMatch(row.cellSize);
    for (const uint32_t seed : {16u, 40000u, 0xFFFFFFFFu}) {
      SCOPED_TRACE(testing::Message() << "cellSize " << row.cellSize << ", seed " << seed);
      SeedRandom(seed);
      FillTerrain(gMatch, 1);
      const uint64_t onePass = MapChecksum();
      // Equal maps are not enough: a different end state would shift the draws of whatever uses
      // the generator next.
      const uint32_t stateAfter = RandomState();
      // Seven divides none of the map widths or heights, so it cannot give equal chunks; 2 and 8
      // divide them all.
      for (const int32_t chunks : {2, 7, 8}) {
        SCOPED_TRACE(chunks);
        SeedRandom(seed);
        FillTerrain(gMatch, chunks);
        EXPECT_EQ(MapChecksum(), onePass);
        EXPECT_EQ(RandomState(), stateAfter);
      }
    }
  }
}

// The border's rock comes from the fill alone, whatever the forts do.
uint64_t BorderColumnChecksum() {
  uint64_t hash = 14695981039346656037ull;
  // Column 0 lies in the border at each size, and border rock is grey, so the red byte alone tells
  // the shade.
  for (int32_t y = 0; y < gMatch.mapRows; ++y) hash = (hash ^ gMatch.cells[0][y].red) * 1099511628211ull;
  return hash;
}

TEST_F(TerrainTest, TheTickTheMatchStartsAtSeedsItsEarthAndRock) {
  StartMatch(5, 16, 100000);
  const uint64_t map = MapChecksum();
  const uint64_t border = BorderColumnChecksum();
  StartMatch(5, 0, 100000);
  EXPECT_EQ(MapChecksum(), map) << "the length of the starting frame does not matter";
  StartMatch(5, 16, 100016);
  // The forts are seeded from the same tick, so a differing whole map could be due to them alone;
  // the border shows that the fill changed too.
  EXPECT_NE(BorderColumnChecksum(), border) << "a match started a tick later has other earth and rock";
}

TEST_F(TerrainTest, BorderIsGreyRockAndPlayAreaHoldsOnlyEarthBandsAndForts) {
  for (const SizeRow& row : SIZE_TABLE) {
    SCOPED_TRACE(row.cellSize);
    StartMatch(row.cellSize, 23, 777);
    // The border is half a view thick, 26 columns and 30 rows at size 5, so a view centred at the
    // edge of the play area still lies on the map.
    const int32_t cx = gMatch.viewCols / 2;
    const int32_t cy = gMatch.viewRows / 2;
    // Bad cells are counted instead of being expected one by one: at size 1 there are 2080 x 2400
    // cells, almost 5 million.
    int32_t badBorder = 0;
    int32_t badColour = 0;
    int32_t misplaced = 0;
    for (int32_t x = 0; x < gMatch.mapCols; ++x) {
      for (int32_t y = 0; y < gMatch.mapRows; ++y) {
        const Cell& c = gMatch.cells[x][y];
        const bool grey = c.red == c.green && c.green == c.blue && InRange(c.red, 75, 94);
        const bool border = x < cx || x >= gMatch.mapCols - cx || y < cy || y >= gMatch.mapRows - cy;
        if (border) {
          badBorder += !(c.kind == CELL_ROCK && grey);
          continue;
        }
        switch (c.kind) {
          case CELL_ROCK: badColour += !grey; break;
          case CELL_DIRT:
            badColour += !(InRange(c.red, 160, 179) && InRange(c.green, 140, 159) && InRange(c.blue, 100, 119));
            break;
          case CELL_OPEN:
            badColour += !(InRange(c.red, 50, 59) && InRange(c.green, 50, 59) && InRange(c.blue, 10, 19));
            misplaced += !InAnyFort(x, y);
            break;
          case CELL_FORT_RED:
            badColour += !(InRange(c.red, 180, 219) && InRange(c.green, 20, 29) && InRange(c.blue, 20, 59));
            misplaced += !InFortSquare(gMatch.forts[0], x, y);
            break;
          case CELL_FORT_BLUE:
            badColour += !(InRange(c.red, 20, 59) && InRange(c.green, 20, 29) && InRange(c.blue, 180, 219));
            misplaced += !InFortSquare(gMatch.forts[1], x, y);
            break;
          default: ++misplaced;
        }
      }
    }
    EXPECT_EQ(badBorder, 0);
    EXPECT_EQ(badColour, 0);
    EXPECT_EQ(misplaced, 0);
  }
}

// Length of the rock run from (x, y) in steps of (dx, dy), stopping at the first cell that is not rock.
int32_t RockRun(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t limit) {
  // The run can end at limit + 1, which tells a band that is too wide from one that just fills its
  // limit: with 52 columns allowed, a wider band returns 53 and fails the check.
  int32_t run = 0;
  while (run <= limit && gMatch.cells[x + dx * run][y + dy * run].kind == CELL_ROCK) ++run;
  return run;
}

struct BandProfile {
  int32_t widest = 0;
  int32_t biggestChange = 0;
};

// Measures a band line by line where no other band or fort can reach it.
template <typename RunAt>
BandProfile MeasureBand(int32_t first, int32_t last, bool (*blocked)(int32_t), RunAt runAt) {
  BandProfile band;
  // -1 means there is no measured neighbour, as on the first line and after a fort. The lines on
  // either side of a fort are not compared, since the width may change many times across the gap.
  int32_t previous = -1;
  for (int32_t line = first; line < last; ++line) {
    if (blocked(line)) {
      previous = -1;
      continue;
    }
    const int32_t run = runAt(line);
    band.widest = std::max(band.widest, run);
    if (previous >= 0) band.biggestChange = std::max(band.biggestChange, std::abs(run - previous));
    previous = run;
  }
  return band;
}

bool RowCrossesFort(int32_t y) {
  for (const Fort& fort : gMatch.forts) {
    if (fort.y - fort.size / 2 <= y && y < fort.y + fort.size / 2) return true;
  }
  return false;
}

bool ColumnCrossesFort(int32_t x) {
  for (const Fort& fort : gMatch.forts) {
    if (fort.x - fort.size / 2 <= x && x < fort.x + fort.size / 2) return true;
  }
  return false;
}

TEST_F(TerrainTest, BandsWanderByAtMostFourPerLineWithinTheirLimits) {
  for (const SizeRow& row : SIZE_TABLE) {
    SCOPED_TRACE(row.cellSize);
    StartMatch(row.cellSize, 16, 16);  // a start whose small map lets every band reach its limit
    const int32_t cols = gMatch.mapCols;
    const int32_t rows = gMatch.mapRows;
    const int32_t cx = gMatch.viewCols / 2;
    const int32_t cy = gMatch.viewRows / 2;
    const int32_t across = gMatch.viewCols;
    const int32_t down = gMatch.viewRows;
    // The left band's first line starts at 30 and moves by at most 4 before anything can clamp it.
    EXPECT_GE(RockRun(cx, cy, 1, 0, across), 26);
    // Rows beyond the top and bottom bands' reach, columns beyond the side bands' reach.
    const BandProfile left = MeasureBand(cy + down, rows - cy - down, RowCrossesFort,
                                         [&](int32_t y) { return RockRun(cx, y, 1, 0, across); });
    const BandProfile right = MeasureBand(cy + down, rows - cy - down, RowCrossesFort,
                                          [&](int32_t y) { return RockRun(cols - cx - 1, y, -1, 0, across); });
    const BandProfile top = MeasureBand(cx + across, cols - cx - across, ColumnCrossesFort,
                                        [&](int32_t x) { return RockRun(x, cy, 0, 1, down); });
    const BandProfile bottom = MeasureBand(cx + across, cols - cx - across, ColumnCrossesFort,
                                           [&](int32_t x) { return RockRun(x, rows - cy - 1, 0, -1, down); });
    EXPECT_LE(left.widest, across);
    EXPECT_LE(right.widest, across - 1);  // it starts in the border
    EXPECT_LE(top.widest, down);
    EXPECT_LE(bottom.widest, down - 1);
    for (const BandProfile& band : {left, right, top, bottom}) {
      EXPECT_LE(band.biggestChange, 4);
      EXPECT_GT(band.widest, 0);
    }
    if (row.cellSize == 10) {
      // Small maps let the bands run into their limits: half a view thick on each side.
      EXPECT_EQ(std::max(left.widest, right.widest + 1), 26);
      EXPECT_EQ(std::max(top.widest, bottom.widest + 1), 30);
    }
  }
}

TEST_F(TerrainTest, NewMatchRebuildsTheMapAndStartsEverythingAfresh) {
  StartMatch(5);
  gMatch.wins[0] = 2;
  gMatch.tanks[1].exploding = true;
  gMatch.tanks[1].explosionFrame = 5;
  LaunchProjectile(gMatch.tanks[0].x, gMatch.tanks[0].y, DIR_UP, 0);
  gMatch.tanks[0].shotsInFlight = 1;
  // Goes from the size 5 map to a larger one, so a map kept from before would be too small for the
  // last cell read below.
  StartMatch(1);
  EXPECT_EQ(gMatch.mapCols, 2080);
  EXPECT_EQ(gMatch.mapRows, 2400);
  EXPECT_EQ(gMatch.cells[2079][2399].kind, CELL_ROCK);
  EXPECT_EQ(gMatch.wins[0], 0);
  EXPECT_FALSE(gMatch.tanks[1].exploding);
  EXPECT_EQ(gMatch.tanks[1].explosionFrame, 0);
  EXPECT_EQ(gMatch.tanks[1].hp, 1000);
  EXPECT_EQ(gMatch.projectiles.flying.Count(), 0);
  EXPECT_EQ(gMatch.tanks[0].shotsInFlight, 0);
  EXPECT_EQ(gMatch.tanks[0].x, gMatch.forts[0].x);
  EXPECT_EQ(gMatch.tanks[1].y, gMatch.forts[1].y);
}

TEST_F(TerrainTest, MapThatCannotBeAllocatedIsReportedEndsTheProgramAndLeavesNoMap) {
  platform_test::ResetPlatform();
  // A good map must exist first, so that the checks below show the failed start has dropped it and
  // not merely found none.
  StartMatch(5);
  platform_test::ScriptMessageBoxes({IDOK});
  terrain_test::FailAllocation(true);
  // Must be true beforehand, or the later check could pass without the failed start clearing it.
  gGlWindow.keepRunning = true;
  StartMatch(5);
  EXPECT_EQ(gMatch.cells, nullptr);
  EXPECT_EQ(gMatch.mapCols, 0);
  EXPECT_EQ(gMatch.mapRows, 0);
  EXPECT_FALSE(gGlWindow.keepRunning);
  // An assert, because calling back() on an empty log would be undefined.
  ASSERT_EQ(platform_test::MessageBoxLog().size(), 1u);
  const platform_test::MessageBoxRecord& box = platform_test::MessageBoxLog().back();
  EXPECT_EQ(box.text, "Nedostatok pam\xE4te!");
  EXPECT_EQ(box.caption, "Chyba");
  EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONERROR));
  platform_test::ResetPlatform();
  terrain_test::FailAllocation(false);
  StartMatch(5);
  EXPECT_NE(gMatch.cells, nullptr);
  EXPECT_EQ(gMatch.mapCols, 416);
  platform_test::ResetPlatform();
}

}  // namespace
