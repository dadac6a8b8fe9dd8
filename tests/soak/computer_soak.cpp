// Computer against computer, match after match, for a stretch of game time per cell size with the forts destructible and
// not, at frame lengths drawn from a busy machine's spread (long pauses included). After every frame the rules that
// must always hold are checked; the first broken one ends the program with its description.
//
// Run from the build directory (the one holding Data/), under a display:
//   tests/soak/durnavel_soak [minutes of game time per run, 60] [cell sizes, all four when none]
//   tests/soak/durnavel_soak --one-match [cell size]   (one match to one win, drawn now and then: for a memory checker)
// Prints frames, matches and rounds per run, and the game's own heap and the whole process's heap at the start of its
// matches that follow a result.
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "app/scene_manager.h"
#include "harness/frame_lengths.h"
#include "harness/harness.h"
#include "match/match.h"
#include "own_heap.h"
#include "platform/sdl/sound_mixer.h"
#include "profiles/profile_store.h"
#include "soak/match_standing.h"

namespace {

constexpr int32_t ALL_CELL_SIZES[] = {10, 5, 2, 1};
int32_t gWinsNeeded = 3;
// The soak only updates; the single match of a memory check draws every so many frames too.
int32_t gRenderEvery = 0;
constexpr uint64_t GAME_MS_PER_MINUTE = 60000;
// The computer opponents' guard ends every stand-off within seconds; a match that stays this long without a change of
// place or hit points is left with Escape, as a person would, and fails the run.
constexpr uint64_t STAND_OFF_MS = GAME_MS_PER_MINUTE;
// Never a frame longer than the full loss of one frame: one shot's damage to a tank or a fort.
constexpr int32_t SHOT_DAMAGE = 50;
// A frame's energy loss stays far below this: a shot, a turn and one step of digging.
constexpr int32_t ENERGY_FLOOR = -2000;
// Every cell of the map is compared with its last seen state at least once in this many frames.
constexpr int64_t CELLS_PER_FRAME = 250000;
// The game's own heap, counted exactly (own_heap.h), may grow across the matches of a run by less than the smallest
// map (about 26 kB at cell size 10) takes: the same frames give the same figures in every run, so this cannot fail by
// chance, and a match that loses its map or its view's buffers fails it.
constexpr size_t OWN_HEAP_GROWTH_BYTES = 16 * 1024;
// A second, loose line for memory that the count does not see (the GL driver's, the sound library's): the whole
// process's heap in use. The GL driver's pools alone vary by up to 40 MB from run to run.
constexpr long PROCESS_HEAP_GROWTH_KB = 128 * 1024;

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "soak: %s\n", what.c_str());
  std::exit(EXIT_FAILURE);
}

void Require(bool holds, const char* what) {
  if (!holds) Broken(what);
}

// The heap in use, not the resident size: the layer keeps freed memory for the GL renderer, so the resident size
// follows the largest map played so far rather than what is still allocated.
long HeapInUseKb() { return static_cast<long>(mallinfo2().uordblks / 1024); }

// The map as last seen. The only change the rules allow a cell is earth opening, by a tank digging or a crater.
class TerrainWatch {
 public:
  void Start() {
    seen_.assign(static_cast<size_t>(gMatch.mapCols) * gMatch.mapRows, Cell{});
    for (int32_t x = 0; x < gMatch.mapCols; ++x) {
      std::memcpy(&seen_[Index(x, 0)], gMatch.cells[x], sizeof(Cell) * gMatch.mapRows);
    }
    nextColumn_ = 0;
    const int64_t columnsPerFrame = CELLS_PER_FRAME / gMatch.mapRows;
    columnsPerFrame_ = static_cast<int32_t>(std::max<int64_t>(1, std::min<int64_t>(columnsPerFrame, gMatch.mapCols)));
    RequireRockBorder();
  }

  // A share of the columns every frame, so the whole map is compared every few frames at the finest cell size and
  // every frame at the coarse ones.
  void Check() {
    for (int32_t i = 0; i < columnsPerFrame_; ++i) {
      CheckColumn(nextColumn_);
      nextColumn_ = (nextColumn_ + 1) % gMatch.mapCols;
    }
  }

  void CheckAll() {
    for (int32_t x = 0; x < gMatch.mapCols; ++x) CheckColumn(x);
  }

 private:
  size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(x) * gMatch.mapRows + y; }

  void CheckColumn(int32_t x) {
    Cell* seen = &seen_[Index(x, 0)];
    const Cell* now = gMatch.cells[x];
    if (std::memcmp(seen, now, sizeof(Cell) * gMatch.mapRows) == 0) return;
    for (int32_t y = 0; y < gMatch.mapRows; ++y) {
      if (std::memcmp(&seen[y], &now[y], sizeof(Cell)) == 0) continue;
      if (seen[y].kind != CELL_DIRT || now[y].kind != CELL_OPEN) {
        Broken("cell " + std::to_string(x) + "," + std::to_string(y) + " went from kind " +
               std::to_string(seen[y].kind) + " to " + std::to_string(now[y].kind));
      }
      seen[y] = now[y];
    }
  }

  // Half a view of rock on every side; rock never changes, so the per-frame comparison keeps it whole.
  void RequireRockBorder() const {
    const int32_t borderCols = gMatch.viewCols / 2;
    const int32_t borderRows = gMatch.viewRows / 2;
    for (int32_t x = 0; x < gMatch.mapCols; ++x) {
      for (int32_t y = 0; y < gMatch.mapRows; ++y) {
        const bool border = x < borderCols || x >= gMatch.mapCols - borderCols || y < borderRows ||
                            y >= gMatch.mapRows - borderRows;
        if (border && gMatch.cells[x][y].kind != CELL_ROCK) Broken("the rock border has a gap");
      }
    }
  }

  std::vector<Cell> seen_;
  int32_t nextColumn_ = 0;
  int32_t columnsPerFrame_ = 1;
};

// Every shot inside the map, at most 40 of them, and each tank's count of its own within 0 to 20. The count is not
// the number of its shots flying: a burst's shots are not counted when they leave, yet each one's end takes one off
// its team's count while that is above 0.
void CheckShots() {
  ProjectileQueue& flying = gMatch.projectiles.flying;
  Require(flying.Count() >= 0 && flying.Count() <= MAX_SHOTS_IN_FLIGHT, "more than 40 shots in flight");
  for (int32_t i = 0; i < flying.Count(); ++i) {
    const Projectile shot = flying.Pop();
    flying.Push(shot);
    Require(shot.x >= 0 && shot.x < gMatch.mapCols && shot.y >= 0 && shot.y < gMatch.mapRows, "a shot left the map");
    Require(shot.team == 0 || shot.team == 1, "a shot of no team");
  }
  for (const Tank& tank : gMatch.tanks) {
    Require(tank.shotsInFlight >= 0 && tank.shotsInFlight <= MAX_TANK_SHOTS, "a tank's shot count out of 0 to 20");
  }
}

void CheckLimits() {
  for (const Tank& tank : gMatch.tanks) {
    Require(tank.hp <= TANK_FULL_HP && tank.hp >= -SHOT_DAMAGE, "tank hit points out of their limits");
    Require(tank.energy <= TANK_FULL_ENERGY && tank.energy >= ENERGY_FLOOR, "tank energy out of its limits");
  }
  for (const Fort& fort : gMatch.forts) {
    Require(fort.hp <= FORT_FULL_HP && fort.hp >= -SHOT_DAMAGE, "fort hit points out of their limits");
    if (!gMatch.destructibleForts) Require(fort.hp == FORT_FULL_HP, "an indestructible fort lost hit points");
  }
}

void StartComputerMatch(int32_t cellSize, bool destructibleForts) {
  for (int32_t seat = 0; seat < 2; ++seat) {
    gProfileStore.players[seat] = gProfileStore.profiles[seat];
    gProfileStore.playerSlot[seat] = seat;
  }
  gMatch.cellSize = cellSize;
  gMatch.winsNeeded = gWinsNeeded;
  gMatch.destructibleForts = destructibleForts;
  SwitchScene(SCENE_MATCH);
}

struct RunFigures {
  uint64_t frames = 0;
  int32_t matches = 0;
  int32_t abandoned = 0;
  int32_t rounds = 0;
  // At the start of every match that follows a finished one: the game's own heap and the whole process's.
  std::vector<size_t> ownBytes;
  std::vector<long> heapKb;

  bool MemoryFlat() const {
    for (size_t i = 1; i < ownBytes.size(); ++i) {
      if (ownBytes[i] > ownBytes.front() + OWN_HEAP_GROWTH_BYTES) return false;
      if (heapKb[i] > heapKb.front() + PROCESS_HEAP_GROWTH_KB) return false;
    }
    return true;
  }
};

void LeaveMatch(RunFigures& figures) {
  harness::Key(VK_ESCAPE, true);
  harness::Frame(16);
  harness::Key(VK_ESCAPE, false);
  harness::Frame(16);
  figures.frames += 2;
  Require(gSceneManager.current == SCENE_MAIN_MENU, "Escape did not leave the match");
  ++figures.abandoned;
}

// One match to its end; its frames and rounds go into the figures.
void PlayMatch(int32_t cellSize, bool destructibleForts, std::mt19937& lengths, RunFigures& figures) {
  StartComputerMatch(cellSize, destructibleForts);
  Require(gMatch.cells != nullptr && gSceneManager.current == SCENE_MATCH, "the match did not start");
  // Measured where matches stand alike: the map built, and the results screen of an earlier match of this run, with
  // its snapshot of a map of this size, left.
  if (figures.matches > 0) {
    // The layer's log of sounds, kept for the tests, grows with every shot up to its bound: emptied, it counts
    // nothing, and the figure is the game's.
    platform::ResetSound();
    figures.ownBytes.push_back(OwnHeapBytes());
    figures.heapKb.push_back(HeapInUseKb());
  }
  TerrainWatch terrain;
  terrain.Start();
  int32_t wins = 0;
  uint64_t unchanged = 0;
  while (gSceneManager.current == SCENE_MATCH) {
    const soak::Standing before = soak::MatchStanding();
    const uint32_t length = harness::BusyFrameLength(lengths);
    harness::Frame(length);
    unchanged = soak::MatchStanding() == before ? unchanged + length : 0;
    ++figures.frames;
    if (gRenderEvery > 0 && figures.frames % gRenderEvery == 0) RenderScene();
    if (gSceneManager.current != SCENE_MATCH) break;
    terrain.Check();
    CheckShots();
    CheckLimits();
    const int32_t nowWins = gMatch.wins[0] + gMatch.wins[1];
    Require(nowWins == wins || nowWins == wins + 1, "more than one win in a round");
    if (nowWins != wins) {
      for (const Tank& tank : gMatch.tanks) {
        Require(tank.hp == TANK_FULL_HP && tank.energy == TANK_FULL_ENERGY, "a new round without fresh tanks");
      }
      ++figures.rounds;
    }
    wins = nowWins;
    if (unchanged > STAND_OFF_MS) {
      terrain.CheckAll();
      LeaveMatch(figures);
      return;
    }
  }
  Require(gSceneManager.current == SCENE_RESULTS, "the match ended somewhere other than the results screen");
  terrain.CheckAll();
  // The deciding round is counted here: its win ends the match in the frame it is scored.
  ++figures.rounds;
  Require((gMatch.wins[0] == gWinsNeeded) != (gMatch.wins[1] == gWinsNeeded), "not exactly one match winner");
  ++figures.matches;
}

RunFigures Soak(int32_t cellSize, bool destructibleForts, uint64_t gameMs, std::mt19937& lengths) {
  RunFigures figures;
  const uint64_t framesBefore = gFrameClock.lastFrameStart;
  while (gFrameClock.lastFrameStart - framesBefore < gameMs) {
    PlayMatch(cellSize, destructibleForts, lengths, figures);
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const bool oneMatch = argc > 1 && std::strcmp(argv[1], "--one-match") == 0;
  const double minutes = oneMatch ? 0.001 : argc > 1 ? std::atof(argv[1]) : 60.0;
  std::vector<int32_t> cellSizes;
  for (int i = 2; i < argc; ++i) cellSizes.push_back(std::atoi(argv[i]));
  if (oneMatch) {
    gWinsNeeded = 1;
    gRenderEvery = 250;
  }
  if (cellSizes.empty()) cellSizes.assign(std::begin(ALL_CELL_SIZES), std::end(ALL_CELL_SIZES));
  bool windowMade = false;
  if (minutes <= 0 || !harness::OpenWindowedGame(windowMade)) {
    std::fprintf(stderr, "soak: cannot open the game's window: run from the build directory, under a display\n");
    return EXIT_FAILURE;
  }
  LoadProfiles();
  const uint64_t gameMs = static_cast<uint64_t>(minutes * GAME_MS_PER_MINUTE);
  std::mt19937 lengths(20261230);
  bool memoryFlat = true;
  for (const int32_t cellSize : cellSizes) {
    for (const bool destructible : {true, false}) {
      if (oneMatch && !destructible) continue;
      const RunFigures run = Soak(cellSize, destructible, gameMs, lengths);
      std::printf("cell size %2d, forts %-14s: %7llu frames, %2d matches (%d left in a stand-off), %3d rounds\n",
                  cellSize, destructible ? "destructible" : "indestructible",
                  static_cast<unsigned long long>(run.frames), run.matches + run.abandoned, run.abandoned,
                  run.rounds);
      std::printf("  at the start of each match after a result, the game's own heap (bytes):");
      for (const size_t bytes : run.ownBytes) std::printf(" %zu", bytes);
      std::printf("\n  and the whole process's heap in use (kB):");
      for (const long kb : run.heapKb) std::printf(" %ld", kb);
      std::printf("\n");
      std::fflush(stdout);
      memoryFlat = memoryFlat && run.MemoryFlat();
    }
  }
  if (!memoryFlat) Broken("the heap grew across the matches of a run");
  return EXIT_SUCCESS;
}
