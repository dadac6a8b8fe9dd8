// Do computer matches always end? The two computer opponents play first to 3 wins from many start ticks at every cell
// size, forts destructible and not, half the starts at the replay test's frame pattern and half at a busy machine's
// spread, with the seats swapped in every other pair of starts. A match not decided within 30 game minutes is a
// fault. Headless, in several processes that take the matches one by one.
//
// Run from anywhere (no window, no data files):
//   tests/soak/durnavel_match_ends [starts per cell size, 1000] [processes, 8] [cell sizes, all four when none]
// Prints per cell size the undecided matches, the longest match, the longest stand-off (no tank moved, no hit points
// changed), and how often each opponent won; exits 1 when a match was undecided or stood off for 60 s.
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/frame_clock.h"
#include "audio/sound_player.h"
#include "harness/frame_lengths.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "profiles/profile_store.h"
#include "soak/match_standing.h"

namespace {

constexpr int32_t ALL_CELL_SIZES[] = {10, 5, 2, 1};
constexpr int32_t WINS_NEEDED = 3;
constexpr uint32_t GAME_MS_LIMIT = 30 * 60 * 1000;
constexpr uint32_t STAND_OFF_MS = 60 * 1000;
// The examples (ticks 2000, 7000, 42000) lie on this grid.
constexpr uint32_t FIRST_START_TICK = 1000;
constexpr uint32_t START_TICK_STEP = 1000;
constexpr int32_t MAX_PROCESSES = 8;
constexpr int32_t PREDATOR = 0;  // the built-in opponents' avatars, which pick their styles
constexpr int32_t ROBOCOP = 1;

struct Start {
  int32_t cellSize;
  uint32_t startTick;
  bool destructibleForts;
  bool busyFrames;
  bool robocopIsRed;
};

struct Outcome {
  Start start;
  int32_t winnerAvatar;  // -1: undecided
  int32_t wins[2];       // red, blue
  uint32_t gameMs;
  uint32_t longestStandOffMs;
  uint32_t longestQuietMs;  // without a hit to a tank or a fort, within a round
};

Start StartOf(int32_t job, const std::vector<int32_t>& cellSizes) {
  const int32_t cells = static_cast<int32_t>(cellSizes.size());
  const int32_t rest = job / cells;
  const int32_t index = rest / 2;
  return {cellSizes[job % cells], FIRST_START_TICK + START_TICK_STEP * static_cast<uint32_t>(index), rest % 2 == 0,
          index % 2 == 1, (index / 2) % 2 == 1};
}

void SeatComputer(int32_t seat, int32_t avatar) {
  Profile& player = gProfileStore.players[seat];
  player = Profile{};
  player.isComputer = 1;
  player.avatar = avatar;
}

// The hit points of tanks and forts fall only by hits.
std::array<int32_t, 4> HitPoints() {
  return {gMatch.tanks[0].hp, gMatch.tanks[1].hp, gMatch.forts[0].hp, gMatch.forts[1].hp};
}

bool AnyFell(const std::array<int32_t, 4>& before, const std::array<int32_t, 4>& after) {
  for (size_t i = 0; i < before.size(); ++i) {
    if (after[i] < before[i]) return true;
  }
  return false;
}

// From the program-start state, so a start plays the same in whichever process takes it. The match's own end (the
// results screen) is never reached: the wins are counted here, which leaves the match free of any window.
Outcome Play(const Start& start) {
  harness::ResetGlobals();
  gSoundPlayer.musicOn = false;
  gSoundPlayer.soundOn = false;
  SeatComputer(0, start.robocopIsRed ? ROBOCOP : PREDATOR);
  SeatComputer(1, start.robocopIsRed ? PREDATOR : ROBOCOP);
  gMatch.cellSize = start.cellSize;
  gMatch.winsNeeded = WINS_NEEDED + 1;
  gMatch.destructibleForts = start.destructibleForts;
  BeginFrame(start.startTick);
  EnterMatch();
  EndFrameUpdate();
  std::mt19937 lengths(start.startTick);
  Outcome outcome{start, -1, {0, 0}, 0, 0, 0};
  uint32_t still = 0;
  uint32_t quiet = 0;
  for (int32_t frame = 0; outcome.gameMs < GAME_MS_LIMIT; ++frame) {
    const soak::Standing before = soak::MatchStanding();
    const std::array<int32_t, 4> hpBefore = HitPoints();
    const int32_t winsBefore = gMatch.wins[0] + gMatch.wins[1];
    const uint32_t length = start.busyFrames ? harness::BusyFrameLength(lengths) : harness::PatternFrameLength(frame);
    BeginFrame(gFrameClock.lastFrameStart + length);
    UpdateMatch();
    EndFrameUpdate();
    outcome.gameMs += length;
    still = soak::MatchStanding() == before ? still + length : 0;
    outcome.longestStandOffMs = std::max(outcome.longestStandOffMs, still);
    const bool newRound = gMatch.wins[0] + gMatch.wins[1] != winsBefore;
    quiet = newRound || AnyFell(hpBefore, HitPoints()) ? 0 : quiet + length;
    outcome.longestQuietMs = std::max(outcome.longestQuietMs, quiet);
    for (int32_t seat = 0; seat < 2; ++seat) {
      if (gMatch.wins[seat] != WINS_NEEDED) continue;
      outcome.winnerAvatar = gProfileStore.players[seat].avatar;
      break;
    }
    if (outcome.winnerAvatar >= 0) break;
  }
  outcome.wins[0] = gMatch.wins[0];
  outcome.wins[1] = gMatch.wins[1];
  return outcome;
}

// A worker takes the next unplayed start until none is left and writes each outcome to its pipe.
[[noreturn]] void Work(std::atomic<int32_t>& nextJob, int32_t jobs, const std::vector<int32_t>& cellSizes, int out) {
  for (int32_t job = nextJob++; job < jobs; job = nextJob++) {
    const Outcome outcome = Play(StartOf(job, cellSizes));
    if (write(out, &outcome, sizeof outcome) != sizeof outcome) _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

std::vector<Outcome> PlayAll(int32_t jobs, int32_t processes, const std::vector<int32_t>& cellSizes) {
  void* shared = mmap(nullptr, sizeof(std::atomic<int32_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    std::perror("mmap");
    std::exit(EXIT_FAILURE);
  }
  auto* nextJob = new (shared) std::atomic<int32_t>(0);
  std::vector<pollfd> pipes;
  std::vector<pid_t> workers;
  for (int32_t i = 0; i < processes; ++i) {
    int ends[2];
    if (pipe(ends) != 0) {
      std::perror("pipe");
      std::exit(EXIT_FAILURE);
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(ends[0]);
      Work(*nextJob, jobs, cellSizes, ends[1]);
    }
    close(ends[1]);
    workers.push_back(pid);
    pipes.push_back({ends[0], POLLIN, 0});
  }
  std::vector<Outcome> outcomes;
  size_t open = pipes.size();
  while (open > 0) {
    if (poll(pipes.data(), pipes.size(), -1) < 0) continue;
    for (pollfd& end : pipes) {
      if (end.fd < 0 || end.revents == 0) continue;
      Outcome outcome;
      // An outcome is far smaller than a pipe's atomic write, so it arrives whole or not at all.
      if (read(end.fd, &outcome, sizeof outcome) == sizeof outcome) {
        outcomes.push_back(outcome);
        continue;
      }
      close(end.fd);
      end.fd = -1;
      --open;
    }
  }
  bool workersFine = true;
  for (const pid_t pid : workers) {
    int status = 0;
    waitpid(pid, &status, 0);
    workersFine = workersFine && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
  }
  if (!workersFine || static_cast<int32_t>(outcomes.size()) != jobs) {
    std::fprintf(stderr, "match ends: a worker failed (%zu of %d matches reported)\n", outcomes.size(), jobs);
    std::exit(EXIT_FAILURE);
  }
  return outcomes;
}

void Describe(const Outcome& o) {
  std::printf("start tick %u, forts %s, %s frames, %s red: %.1f game minutes, %d:%d", o.start.startTick,
              o.start.destructibleForts ? "destructible" : "indestructible", o.start.busyFrames ? "busy" : "pattern",
              o.start.robocopIsRed ? "Robocop" : "Predator", o.gameMs / 60000.0, o.wins[0], o.wins[1]);
}

// True when every match of the cell size ended without a stand-off.
bool Report(int32_t cellSize, const std::vector<Outcome>& outcomes) {
  int32_t matches = 0;
  int32_t undecided = 0;
  int32_t standOffs = 0;
  int32_t predatorWins = 0;
  const Outcome* longest = nullptr;
  const Outcome* stillest = nullptr;
  uint32_t longestQuietMs = 0;  // in the matches that ended without a stand-off
  for (const Outcome& o : outcomes) {
    if (o.start.cellSize != cellSize) continue;
    ++matches;
    undecided += o.winnerAvatar < 0;
    standOffs += o.longestStandOffMs >= STAND_OFF_MS;
    predatorWins += o.winnerAvatar == PREDATOR;
    if (longest == nullptr || o.gameMs > longest->gameMs) longest = &o;
    if (stillest == nullptr || o.longestStandOffMs > stillest->longestStandOffMs) stillest = &o;
    if (o.winnerAvatar >= 0 && o.longestStandOffMs < STAND_OFF_MS) longestQuietMs = std::max(longestQuietMs, o.longestQuietMs);
  }
  if (matches == 0) return true;
  const int32_t decided = matches - undecided;
  std::printf("cell size %2d: %d matches, %d undecided after 30 game minutes, %d with a stand-off of 60 s; Predator won "
              "%d (%.1f %% of the decided), Robocop %d\n",
              cellSize, matches, undecided, standOffs, predatorWins, decided > 0 ? 100.0 * predatorWins / decided : 0.0,
              decided - predatorWins);
  std::printf("  longest match: ");
  Describe(*longest);
  std::printf("\n  longest stand-off: %.1f s, in the match of ", stillest->longestStandOffMs / 1000.0);
  Describe(*stillest);
  std::printf("\n  longest stretch without a hit in a match that ended without a stand-off: %.1f s\n",
              longestQuietMs / 1000.0);
  for (const Outcome& o : outcomes) {
    if (o.start.cellSize != cellSize || (o.winnerAvatar >= 0 && o.longestStandOffMs < STAND_OFF_MS)) continue;
    std::printf("  %s: ", o.winnerAvatar < 0 ? "undecided" : "stand-off");
    Describe(o);
    std::printf("\n");
  }
  return undecided == 0 && standOffs == 0;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int32_t starts = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int32_t processes = std::clamp(argc > 2 ? std::atoi(argv[2]) : MAX_PROCESSES, 1, MAX_PROCESSES);
  std::vector<int32_t> cellSizes;
  for (int i = 3; i < argc; ++i) cellSizes.push_back(std::atoi(argv[i]));
  if (cellSizes.empty()) cellSizes.assign(std::begin(ALL_CELL_SIZES), std::end(ALL_CELL_SIZES));
  for (const int32_t cellSize : cellSizes) {
    if (std::find(std::begin(ALL_CELL_SIZES), std::end(ALL_CELL_SIZES), cellSize) == std::end(ALL_CELL_SIZES)) {
      std::fprintf(stderr, "match ends: cell sizes are 10, 5, 2 and 1, not %d\n", cellSize);
      return EXIT_FAILURE;
    }
  }
  if (starts <= 0) {
    std::fprintf(stderr, "usage: durnavel_match_ends [starts per cell size] [processes, at most 8] [cell sizes]\n");
    return EXIT_FAILURE;
  }
  // Each start is played with the forts destructible and not.
  const int32_t jobs = starts * 2 * static_cast<int32_t>(cellSizes.size());
  const std::vector<Outcome> outcomes = PlayAll(jobs, processes, cellSizes);
  bool allEnded = true;
  for (const int32_t cellSize : cellSizes) allEnded = Report(cellSize, outcomes) && allEnded;
  return allEnded ? EXIT_SUCCESS : EXIT_FAILURE;
}
