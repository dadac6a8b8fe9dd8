// What the frame cap saves and what it keeps: processor time a second at the main menu and in a match, capped at the
// tick counter's rate and uncapped, and what a player sees of the match's pace either way: how far a tank travels in
// a second, how long a shot takes down a corridor, and how long the round pause lasts.
//
// Every round runs the real WinMain with the system clock in two fresh processes, one capped and one uncapped, in
// alternating order; processor time is the whole process's (the renderer's threads included). The figures are the
// medians over the rounds, the ratios the medians of each round's own ratios. Run from the build directory (the one
// holding Data/), under a display:
//   bench/bench_frame_cap_bench [rounds]
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/input_state.h"
#include "app/scene_manager.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/match_fixture.h"
#include "probe_process.h"
#include "platform/services.h"
#include "platform/test_hooks.h"
#include "platform/win32.h"
#include "profiles/profile_store.h"

namespace {

using Clock = probe_process::Clock;
using probe_process::Median;
using probe_process::MsBetween;

constexpr int DEFAULT_ROUNDS = 5;
constexpr double SETTLE_MS = 1000;  // after a scene starts, before its measurement
constexpr double WATCH_MS = 3000;
constexpr double DRIVE_MS = 1500;
constexpr double EVENT_LIMIT_MS = 30000;  // a shot or a round pause never takes this long
constexpr int32_t CORRIDOR_CELLS = 150;
constexpr int32_t CELL_SIZE = 2;
constexpr const char* PROBE_FLAG = "--probe";

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

enum Figure {
  MENU_CPU_PERCENT,
  MENU_FPS,
  MATCH_CPU_PERCENT,
  MATCH_FPS,
  TANK_CELLS_PER_SECOND,
  SHOT_FLIGHT_MS,
  ROUND_PAUSE_MS_SEEN,
  FIGURE_COUNT,
};

constexpr const char* FIGURE_NAMES[FIGURE_COUNT] = {
    "main menu: processor time, % of one core",
    "main menu: frames a second",
    "match (cellSize 2): processor time, % of one core",
    "match: frames a second",
    "tank travel, cells a second",
    "shot down a 150-cell corridor, ms",
    "round pause, ms",
};

using Figures = std::array<double, FIGURE_COUNT>;

// Frames and processor time over one stretch of wall time.
struct Stretch {
  Clock::time_point from;
  double cpuFrom = 0;
  int frames = 0;
  void Start(Clock::time_point at) {
    from = at;
    cpuFrom = ProcessCpuMs();
    frames = 0;
  }
  double CpuPercent(Clock::time_point at) const { return 100 * (ProcessCpuMs() - cpuFrom) / MsBetween(from, at); }
  double Fps(Clock::time_point at) const { return 1000 * frames / MsBetween(from, at); }
};

// The probe's script, run after every swapped frame.
class Probe {
 public:
  void OnSwap() {
    const Clock::time_point now = Clock::now();
    if (inMatchEntry_) return;  // the loading frame
    ++stretch_.frames;
    const double elapsed = MsBetween(stageStart_, now);
    if ((stage_ == Stage::Shot || stage_ == Stage::Pause) && elapsed > EVENT_LIMIT_MS) {
      std::fprintf(stderr,
                   "the probe waited %.0f s for the %s to end (scene %d, paused %d, wins %d:%d, round timer %d, "
                   "hp %d:%d, energy %d:%d, forts %d:%d, shots %d)\n",
                   elapsed / 1000, stage_ == Stage::Shot ? "shot" : "round pause",
                   static_cast<int>(gSceneManager.current), gMatch.paused ? 1 : 0, gMatch.wins[0], gMatch.wins[1],
                   gMatch.roundTimer, gMatch.tanks[0].hp, gMatch.tanks[1].hp, gMatch.tanks[0].energy,
                   gMatch.tanks[1].energy, gMatch.forts[0].hp, gMatch.forts[1].hp,
                   static_cast<int>(gMatch.projectiles.flying.Count()));
      platform_test::InjectMessage(WM_CLOSE, 0, 0);
      Next(Stage::Stalled, now);
      return;
    }
    switch (stage_) {
      case Stage::MenuSettle:
        if (elapsed >= SETTLE_MS) Next(Stage::Menu, now);
        return;
      case Stage::Menu:
        if (elapsed < WATCH_MS) return;
        figures_[MENU_CPU_PERCENT] = stretch_.CpuPercent(now);
        figures_[MENU_FPS] = stretch_.Fps(now);
        EnterIdleMatch();
        Next(Stage::MatchSettle, Clock::now());
        return;
      case Stage::MatchSettle:
        if (elapsed >= SETTLE_MS) Next(Stage::Match, now);
        return;
      case Stage::Match:
        if (elapsed < WATCH_MS) return;
        figures_[MATCH_CPU_PERCENT] = stretch_.CpuPercent(now);
        figures_[MATCH_FPS] = stretch_.Fps(now);
        StartDrive();
        Next(Stage::Drive, now);
        return;
      case Stage::Drive:
        if (elapsed < DRIVE_MS) return;
        figures_[TANK_CELLS_PER_SECOND] = (startY_ - gMatch.tanks[0].y) * 1000 / elapsed;
        gInputState.keyDown[match_fixture::RED_KEYS[0]] = false;
        LaunchDownTheCorridor();
        Next(Stage::Shot, now);
        return;
      case Stage::Shot:
        if (gMatch.projectiles.flying.Count() > 0) return;
        figures_[SHOT_FLIGHT_MS] = elapsed;
        // Far below zero: blue sits in its fort, whose recharge can add to its hp before the round's check looks.
        gMatch.tanks[1].hp = -TANK_FULL_HP;
        Next(Stage::Pause, now);
        return;
      case Stage::Pause:
        if (gMatch.wins[0] == 0) return;
        figures_[ROUND_PAUSE_MS_SEEN] = elapsed;
        platform_test::InjectMessage(WM_CLOSE, 0, 0);
        Next(Stage::Closing, now);
        return;
      case Stage::Closing:
      case Stage::Stalled:
        return;
    }
  }

  bool Finished() const { return stage_ == Stage::Closing; }
  const Figures& Result() const { return figures_; }

 private:
  enum class Stage { MenuSettle, Menu, MatchSettle, Match, Drive, Shot, Pause, Closing, Stalled };

  void Next(Stage stage, Clock::time_point at) {
    stage_ = stage;
    stageStart_ = at;
    stretch_.Start(at);
  }

  // Two players at the keyboard who touch nothing, so only the probe moves anything.
  void EnterIdleMatch() {
    match_fixture::BindHuman(gProfileStore.players[0], match_fixture::RED_KEYS);
    match_fixture::BindHuman(gProfileStore.players[1], match_fixture::BLUE_KEYS);
    gProfileStore.playerSlot[0] = 0;
    gProfileStore.playerSlot[1] = 1;
    gMatch.cellSize = CELL_SIZE;
    gMatch.winsNeeded = 10;
    inMatchEntry_ = true;
    SwitchScene(SCENE_MATCH);
    inMatchEntry_ = false;
  }

  // Red drives up an open corridor with its up key held.
  void StartDrive() {
    const Tank& red = gMatch.tanks[0];
    match_fixture::SetKind(red.x - gMatch.tankSize, red.y - CORRIDOR_CELLS, red.x + gMatch.tankSize, red.y,
                           CELL_OPEN);
    startY_ = red.y;
    gInputState.keyDown[match_fixture::RED_KEYS[0]] = true;
  }

  // A shot from beside red, upwards through a corridor of CORRIDOR_CELLS ending in rock.
  void LaunchDownTheCorridor() {
    const int32_t x = gMatch.tanks[0].x + gMatch.tankSize;
    const int32_t y = gMatch.tanks[0].y;
    match_fixture::SetKind(x, y - CORRIDOR_CELLS, x + 1, y + 1, CELL_OPEN);
    match_fixture::SetKind(x, y - CORRIDOR_CELLS - 1, CELL_ROCK);
    LaunchProjectile(x, y, DIR_UP, gMatch.tanks[0].team);
  }

  Stage stage_ = Stage::MenuSettle;
  Clock::time_point stageStart_ = Clock::now();
  Stretch stretch_;
  bool inMatchEntry_ = false;
  int32_t startY_ = 0;
  Figures figures_{};
};

int RunProbe(int frameCap) {
  Probe probe;
  SetFrameCap(frameCap);
  probe_process::RunGameWithProbe([&probe] { probe.OnSwap(); });
  if (!probe.Finished()) {
    std::fprintf(stderr, "the probe did not finish: run from the build directory, under a display\n");
    return EXIT_FAILURE;
  }
  probe_process::PrintFigures(probe.Result().data(), FIGURE_COUNT);
  return EXIT_SUCCESS;
}

bool RunRound(const std::string& self, int frameCap, Figures& figures) {
  return probe_process::ReadFigures("'" + self + "' " + PROBE_FLAG + " " + std::to_string(frameCap), figures.data(),
                                    FIGURE_COUNT);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], PROBE_FLAG) == 0) return RunProbe(std::atoi(argv[2]));
  const int rounds = argc > 1 ? std::atoi(argv[1]) : DEFAULT_ROUNDS;
  if (rounds <= 0) return EXIT_FAILURE;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  constexpr int CAPS[2] = {FRAME_CAP_TICKS, FRAME_CAP_NONE};
  std::vector<double> samples[2][FIGURE_COUNT];
  std::vector<double> ratios[FIGURE_COUNT];
  for (int round = 0; round < rounds; ++round) {
    Figures figures[2];
    for (int turn = 0; turn < 2; ++turn) {
      const int which = (round + turn) % 2;  // alternate which goes first
      if (!RunRound(self, CAPS[which], figures[which])) return EXIT_FAILURE;
    }
    for (int f = 0; f < FIGURE_COUNT; ++f) {
      for (int which = 0; which < 2; ++which) samples[which][f].push_back(figures[which][f]);
      ratios[f].push_back(figures[0][f] / figures[1][f]);
    }
  }
  std::printf("medians of %d rounds, each a capped and an uncapped process in turn\n", rounds);
  std::printf("%-52s %10s %10s %12s\n", "", "capped", "uncapped", "capped/unc.");
  for (int f = 0; f < FIGURE_COUNT; ++f) {
    std::printf("%-52s %10.1f %10.1f %12.3f\n", FIGURE_NAMES[f], Median(samples[0][f]), Median(samples[1][f]),
                Median(ratios[f]));
  }
  return EXIT_SUCCESS;
}
