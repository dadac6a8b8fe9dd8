// Times EnterMatch per cell size against a bare loop with the same random draws and byte writes, and reports peak memory.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/frame_clock.h"
#include "app/random.h"
#include "match/cell.h"
#include "match/match.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Cell RawCell(uint32_t a, uint32_t b, uint32_t c) {
  return Cell{static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c), static_cast<uint8_t>(a >> 8)};
}

// The floor: the same draws in the same dependent chain and the same cell writes as the map build (fill, four bands, two
// forts), without the ranges, kinds, bounds or allocation. It writes into one block that is already paged in.
struct Floor {
  int32_t cols, rows, viewCols, viewRows, fortSize;
  std::vector<Cell> cells;

  Cell& At(int32_t x, int32_t y) { return cells[static_cast<size_t>(x) * rows + y]; }

  template <typename CellAt>
  void Band(uint32_t& s, int32_t lines, int32_t w, int32_t limit, CellAt at) {
    for (int32_t i = 0; i < lines; ++i) {
      const int32_t grow = AdvanceRandom(s) % 5;
      w = std::clamp(w + grow - AdvanceRandom(s) % 5, 0, limit);
      for (int32_t j = 0; j < w; ++j) {
        const uint32_t g = AdvanceRandom(s);
        at(i, j) = RawCell(g, g, g);
      }
    }
  }

  void Run(uint32_t seed) {
    uint32_t s = seed;
    const int32_t cx = viewCols / 2;
    const int32_t cy = viewRows / 2;
    for (int32_t x = 0; x < cols; ++x) {
      Cell* column = &At(x, 0);
      const bool borderColumn = x < cx || x >= cols - cx;
      for (int32_t y = 0; y < rows; ++y) {
        if (borderColumn || y < cy || y >= rows - cy) {
          const uint32_t g = AdvanceRandom(s);
          column[y] = RawCell(g, g, g);
        } else {
          const uint32_t r = AdvanceRandom(s);
          const uint32_t g = AdvanceRandom(s);
          column[y] = RawCell(r, g, AdvanceRandom(s));
        }
      }
    }
    Band(s, rows - viewRows, 30, viewCols, [&](int32_t i, int32_t j) -> Cell& { return At(cx + j, cy + i); });
    Band(s, rows - viewRows, 10, viewCols, [&](int32_t i, int32_t j) -> Cell& { return At(cols - cx - j, cy + i); });
    Band(s, cols - viewCols, 10, viewRows, [&](int32_t i, int32_t j) -> Cell& { return At(cx + i, cy + j); });
    Band(s, cols - viewCols, 10, viewRows, [&](int32_t i, int32_t j) -> Cell& { return At(cx + i, rows - cy - j); });
    for (int32_t fort = 0; fort < 2; ++fort) {
      const int32_t left = cols / 3 * (fort + 1);
      for (int32_t i = 0; i < fortSize; ++i) {
        for (int32_t j = 0; j < fortSize; ++j) {
          const uint32_t r = AdvanceRandom(s);
          const uint32_t g = AdvanceRandom(s);
          At(left + i, cy + j) = RawCell(r, g, AdvanceRandom(s));
        }
      }
    }
    SeedRandom(s);  // keeps the chain observable, so none of it is optimised away
  }
};

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main() {
  std::printf("%-9s %-12s %-14s %-10s %s\n", "cellSize", "map", "EnterMatch ms", "floor ms", "ratio");
  const long peakBefore = PeakKilobytes();
  long peakAfterLargest = 0;
  for (const int32_t cellSize : {1, 2, 5, 10}) {
    const int runs = cellSize == 1 ? 15 : 41;
    gMatch.cellSize = cellSize;
    std::vector<double> enter;
    for (int run = 0; run < runs; ++run) {
      gFrameClock.frameDelta = 16 + run;
      gFrameClock.frameStart = 100000 + 977 * run;
      const Clock::time_point start = Clock::now();
      EnterMatch();
      enter.push_back(MsSince(start));
    }
    if (cellSize == 1) peakAfterLargest = PeakKilobytes();
    Floor floor{gMatch.mapCols, gMatch.mapRows, gMatch.viewCols, gMatch.viewRows, gMatch.forts[0].size, {}};
    floor.cells.assign(static_cast<size_t>(floor.cols) * floor.rows, Cell{});
    std::vector<double> bare;
    for (int run = 0; run < runs; ++run) {
      const Clock::time_point start = Clock::now();
      floor.Run(16 + run);
      bare.push_back(MsSince(start));
    }
    const double enterMs = Median(enter);
    const double floorMs = Median(bare);
    std::printf("%-9d %4dx%-7d %-14.3f %-10.3f %.2f\n", cellSize, gMatch.mapCols, gMatch.mapRows, enterMs, floorMs,
                enterMs / floorMs);
  }
  std::printf("peak resident memory: %.1f MB before any map, %.1f MB after the cellSize 1 builds\n", peakBefore / 1024.0,
              peakAfterLargest / 1024.0);
  return 0;
}
