// Times EnterMatch per cell size against a bare loop with the same random draws and byte writes, and reports memory.
//
// Rounds interleave the two, and each figure is the median over the rounds; the ratio is the median of each round's
// own ratio, so a busy moment of the shared machine disturbs both sides of it alike. The first EnterMatch of a process
// also pays for paging the map in; it is measured in a fresh child process per round, against the floor run right
// after it in the same child.
//
// Run from the build directory:
//   bench/bench_terrain_bench [rounds]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/frame_clock.h"
#include "app/random.h"
#include "match/cell.h"
#include "match/match.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DEFAULT_ROUNDS = 15;
constexpr int32_t CELL_SIZES[] = {1, 2, 5, 10};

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

  Floor()
      : cols(gMatch.mapCols),
        rows(gMatch.mapRows),
        viewCols(gMatch.viewCols),
        viewRows(gMatch.viewRows),
        fortSize(gMatch.forts[0].size),
        cells(static_cast<size_t>(cols) * rows, Cell{}) {}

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

  double TimedRun(uint32_t seed) {
    const Clock::time_point start = Clock::now();
    Run(seed);
    return MsSince(start);
  }
};

double TimedEnterMatch(int32_t cellSize, int run) {
  gMatch.cellSize = cellSize;
  gFrameClock.frameDelta = 16 + run;
  gFrameClock.frameStart = 100000 + 977 * run;
  const Clock::time_point start = Clock::now();
  EnterMatch();
  return MsSince(start);
}

struct Pair {
  double enter;
  double floor;
};

// In a child process: the first EnterMatch there (cellSize 1), then the floor of that map.
bool FirstEntry(int run, Pair& pair) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(channel[0]);
    Pair measured{};
    measured.enter = TimedEnterMatch(1, run);
    Floor floor;
    measured.floor = floor.TimedRun(16 + run);
    const bool sent = write(channel[1], &measured, sizeof measured) == sizeof measured;
    _exit(sent ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  close(channel[1]);
  const bool received = read(channel[0], &pair, sizeof pair) == sizeof pair;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return received && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void PrintRow(const char* label, const char* map, const std::vector<Pair>& pairs) {
  std::vector<double> enter, floor, ratio;
  for (const Pair& pair : pairs) {
    enter.push_back(pair.enter);
    floor.push_back(pair.floor);
    ratio.push_back(pair.enter / pair.floor);
  }
  std::printf("%-18s %-10s %14.3f %10.3f %8.2f\n", label, map, Median(enter), Median(floor), Median(ratio));
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : DEFAULT_ROUNDS;
  if (rounds <= 0) return EXIT_FAILURE;
  std::vector<Pair> first;
  for (int run = 0; run < rounds; ++run) {
    Pair pair{};
    if (!FirstEntry(run, pair)) return EXIT_FAILURE;
    first.push_back(pair);
  }

  const double peakBefore = PeakMegabytes();
  // One floor block per cell size, made once, so that no round's allocation disturbs the next round's map.
  std::vector<Floor> floors;
  for (const int32_t cellSize : CELL_SIZES) {
    TimedEnterMatch(cellSize, 0);
    floors.emplace_back();
  }
  std::vector<Pair> later[std::size(CELL_SIZES)];
  for (int run = 0; run < rounds; ++run) {
    for (size_t size = 0; size < std::size(CELL_SIZES); ++size) {
      const double enter = TimedEnterMatch(CELL_SIZES[size], run);
      later[size].push_back({enter, floors[size].TimedRun(16 + run)});
    }
  }

  std::printf("median of %d interleaved rounds; ratio: median of each round's EnterMatch / floor\n", rounds);
  std::printf("%-18s %-10s %14s %10s %8s\n", "cellSize", "map", "EnterMatch ms", "floor ms", "ratio");
  PrintRow("1, first entry", "2080x2400", first);
  for (size_t size = 0; size < std::size(CELL_SIZES); ++size) {
    char label[16];
    char map[16];
    std::snprintf(label, sizeof label, "%d", CELL_SIZES[size]);
    gMatch.cellSize = CELL_SIZES[size];
    EnterMatch();
    std::snprintf(map, sizeof map, "%dx%d", gMatch.mapCols, gMatch.mapRows);
    PrintRow(label, map, later[size]);
  }
  std::printf("peak resident memory: %.1f MB before any map in this process, %.1f MB after the builds\n", peakBefore,
              PeakMegabytes());
  return EXIT_SUCCESS;
}
