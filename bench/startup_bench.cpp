// What a player feels of start-up and scene changes: the time from the answer to the window question to the first
// menu frame, the longest frame in the first two seconds of the main menu, of a cellSize 1 match and of the results
// screen, and the resident memory at each of them and back at the main menu after the results.
//
// Every round runs the real WinMain with the system clock in a fresh process, its display started as main starts it, so each one pays for first use (files,
// decoding, page faults) as a player does; the figures are the medians over the rounds. The match is
// computer against computer; the probe ends it by giving the red player the winning round, so the real match end leads
// to the results screen. Sound goes to SDL's dummy driver unless SDL_AUDIODRIVER names another, so the sounds are
// decoded and mixed as on a machine with a sound card.
//
// Run from the build directory (the one holding Data/), under a display:
//   bench/bench_startup_bench [rounds]
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/scene_manager.h"
#include "harness/harness.h"
#include "probe_process.h"
#include "match/match.h"
#include "platform/services.h"
#include "platform/test_hooks.h"
#include "platform/win32.h"
#include "profiles/profile_store.h"

namespace {

using Clock = probe_process::Clock;
using probe_process::Median;
using probe_process::MsBetween;

constexpr int DEFAULT_ROUNDS = 5;
constexpr double WATCH_MS = 2000;     // how long each scene's frames are watched
constexpr int32_t WINS_NEEDED = 10;   // the computer players never get there by themselves within the watch
constexpr const char* PROBE_FLAG = "--probe";

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

enum Figure {
  START_TO_MENU_MS,
  MENU_LONGEST_MS,
  MATCH_LOADING_MS,
  MATCH_LONGEST_MS,
  RESULTS_LOADING_MS,
  RESULTS_LONGEST_MS,
  MENU_RESIDENT_MB,
  MATCH_RESIDENT_MB,
  RESULTS_RESIDENT_MB,
  MENU_AGAIN_RESIDENT_MB,
  FIGURE_COUNT,
};

constexpr const char* FIGURE_NAMES[FIGURE_COUNT] = {
    "answer to first menu frame, ms",
    "longest menu frame (first 2 s), ms",
    "match loading (map build and first frame, cellSize 1), ms",
    "longest match frame after its first (first 2 s), ms",
    "results loading frame (map snapshot), ms",
    "longest results frame around the loading frame (first 2 s), ms",
    "resident at the main menu, MB",
    "resident in a cellSize 1 match, MB",
    "resident at the results screen, MB",
    "resident back at the main menu after the results, MB",
};

using Figures = std::array<double, FIGURE_COUNT>;

// Watches the frames of one scene: the longest gap between two swaps since `from`.
struct SceneWatch {
  Clock::time_point from;
  double longest = 0;
  Clock::time_point lastSwap;

  void Start(Clock::time_point at) {
    from = at;
    lastSwap = at;
    longest = 0;
  }
  void Swap(Clock::time_point at) {
    longest = std::max(longest, MsBetween(lastSwap, at));
    lastSwap = at;
  }
  bool Done(Clock::time_point at) const { return MsBetween(from, at) >= WATCH_MS; }
};

// The probe's script, run after every swapped frame.
class Probe {
 public:
  void OnSwap() {
    const Clock::time_point now = Clock::now();
    if (inMatchEntry_) {  // the loading frame, presented inside EnterMatch
      loadingSwap_ = now;
      return;
    }
    switch (stage_) {
      case Stage::FirstFrame:
        figures_[START_TO_MENU_MS] = MsBetween(platform_test::MessageBoxLog().front().answeredAt, now);
        watch_.Start(now);
        stage_ = Stage::Menu;
        return;
      case Stage::Menu:
        watch_.Swap(now);
        if (!watch_.Done(now)) return;
        figures_[MENU_LONGEST_MS] = watch_.longest;
        figures_[MENU_RESIDENT_MB] = ResidentMegabytes();
        EnterMatch();
        return;
      case Stage::MatchFirstFrame:
        // A player sees the map only with this frame, so it is part of the loading.
        figures_[MATCH_LOADING_MS] = MsBetween(loadingSwap_, now);
        watch_.Start(now);
        stage_ = Stage::Match;
        return;
      case Stage::Match:
        watch_.Swap(now);
        if (!watch_.Done(now)) return;
        figures_[MATCH_LONGEST_MS] = watch_.longest;
        figures_[MATCH_RESIDENT_MB] = ResidentMegabytes();
        gMatch.wins[0] = gMatch.winsNeeded;  // the next frame's match-end test sends the game to the results
        watch_.Start(now);
        resultsSwaps_ = 0;
        stage_ = Stage::Results;
        return;
      case Stage::Results:
        // The frame that ends the match and presents the loading frame counts; the loading frame's own work (from
        // its swap to the first results frame) is reported apart, as the match's is.
        if (++resultsSwaps_ == 2) {
          figures_[RESULTS_LOADING_MS] = MsBetween(watch_.lastSwap, now);
          watch_.lastSwap = now;
        } else {
          watch_.Swap(now);
        }
        if (!watch_.Done(now)) return;
        figures_[RESULTS_LONGEST_MS] = watch_.longest;
        figures_[RESULTS_RESIDENT_MB] = ResidentMegabytes();
        SwitchScene(SCENE_MAIN_MENU);  // as the results' OK button does
        watch_.Start(now);
        stage_ = Stage::MenuAgain;
        return;
      case Stage::MenuAgain:
        if (!watch_.Done(now)) return;
        figures_[MENU_AGAIN_RESIDENT_MB] = ResidentMegabytes();
        platform_test::InjectMessage(WM_CLOSE, 0, 0);
        stage_ = Stage::Closing;
        return;
      case Stage::Closing:
        return;
    }
  }

  bool Finished() const { return stage_ == Stage::Closing && gSceneManager.current == SCENE_MAIN_MENU; }
  const Figures& Result() const { return figures_; }

 private:
  enum class Stage { FirstFrame, Menu, MatchFirstFrame, Match, Results, MenuAgain, Closing };

  // As the versus screen would: the two computer opponents, then the scene switch. Loading runs from the loading
  // frame's swap to the first match frame's.
  void EnterMatch() {
    gProfileStore.players[0] = gProfileStore.profiles[0];
    gProfileStore.players[1] = gProfileStore.profiles[1];
    gProfileStore.playerSlot[0] = 0;
    gProfileStore.playerSlot[1] = 1;
    gMatch.cellSize = 1;
    gMatch.winsNeeded = WINS_NEEDED;
    inMatchEntry_ = true;
    SwitchScene(SCENE_MATCH);
    inMatchEntry_ = false;
    stage_ = Stage::MatchFirstFrame;
  }

  Stage stage_ = Stage::FirstFrame;
  SceneWatch watch_;
  bool inMatchEntry_ = false;
  Clock::time_point loadingSwap_;
  int resultsSwaps_ = 0;
  Figures figures_{};
};

int RunProbe() {
  Probe probe;
  probe_process::RunGameWithProbe([&probe] { probe.OnSwap(); });
  if (!probe.Finished()) {
    std::fprintf(stderr, "the probe did not get back to the main menu: run from the build directory, under a display\n");
    return EXIT_FAILURE;
  }
  probe_process::PrintFigures(probe.Result().data(), FIGURE_COUNT);
  return EXIT_SUCCESS;
}

bool RunRound(const std::string& self, Figures& figures) {
  return probe_process::ReadFigures("'" + self + "' " + PROBE_FLAG, figures.data(), FIGURE_COUNT);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], PROBE_FLAG) == 0) return RunProbe();
  const int rounds = argc > 1 ? std::atoi(argv[1]) : DEFAULT_ROUNDS;
  if (rounds <= 0) return EXIT_FAILURE;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<double> samples[FIGURE_COUNT];
  for (int round = 0; round < rounds; ++round) {
    Figures figures{};
    if (!RunRound(self, figures)) return EXIT_FAILURE;
    for (int f = 0; f < FIGURE_COUNT; ++f) samples[f].push_back(figures[f]);
  }
  std::printf("median of %d rounds, each a fresh process\n", rounds);
  for (int f = 0; f < FIGURE_COUNT; ++f) {
    const auto [low, high] = std::minmax_element(samples[f].begin(), samples[f].end());
    std::printf("%-64s %9.1f   (%.1f to %.1f)\n", FIGURE_NAMES[f], Median(samples[f]), *low, *high);
  }
  return EXIT_SUCCESS;
}
