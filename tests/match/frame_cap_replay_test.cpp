// The frame cap leaves the match as it is: the same hands on the keys, with frames only at the tick counter's steps
// or with several frames between them, give the same match at every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match_fixture.h"
#include "platform/services.h"
#include "platform/test_hooks.h"

using namespace match_fixture;

namespace {

constexpr uint64_t MICROSECONDS_PER_TICK = 1000000 / TIMER_TICKS_PER_SECOND;  // 15625, exact
constexpr uint64_t FIRST_TICK = 6400;                                         // 100000 ms
constexpr uint64_t TICKS_PLAYED = 64 * 30;
// Red is drained at this step, as a shot would do it, so a burst, a round pause and both respawns are played early.
constexpr uint64_t DRAINED_AT_TICK = FIRST_TICK + 200;

// The system's counter at a moment, in milliseconds: it steps 64 times a second.
uint32_t CounterAt(uint64_t microseconds) {
  return static_cast<uint32_t>(microseconds / MICROSECONDS_PER_TICK * MICROSECONDS_PER_TICK / 1000);
}

struct KeyChange {
  uint64_t atMicroseconds;
  int32_t key;
  bool down;
};

// A moment inside the interval after tick `tick`. Hands move in the second half of a tick only: a press that lands
// within one frame after a step is seen at that step by uncapped frames and at the next one by the cap, which is the
// one way the frame rate shows in a match.
uint64_t Within(uint64_t tick, uint64_t percent) {
  return tick * MICROSECONDS_PER_TICK + MICROSECONDS_PER_TICK * percent / 100;
}

// Red drives a changing course for 30 seconds, holding each choice for a few ticks and firing in bursts, with now and
// then a tap of fire shorter than a tick.
std::vector<KeyChange> RedsHands() {
  std::vector<KeyChange> changes;
  uint64_t tick = FIRST_TICK + 3;
  for (int32_t turn = 0; tick < FIRST_TICK + TICKS_PLAYED; ++turn) {
    const int32_t slot = turn % 4;
    const int32_t fire = RED_KEYS[KEY_SLOT_COUNT - 1];
    const uint64_t hold = 5 + (turn * 7) % 23;
    const uint64_t at = Within(tick, 50 + turn % 40);
    changes.push_back({at, RED_KEYS[slot], true});
    if (turn % 3 != 0) changes.push_back({at, fire, true});
    changes.push_back({Within(tick + hold, 60), RED_KEYS[slot], false});
    changes.push_back({Within(tick + hold, 65), fire, false});
    if (turn % 5 == 0) {
      changes.push_back({Within(tick + hold + 1, 55), fire, true});
      changes.push_back({Within(tick + hold + 1, 90), fire, false});
    }
    tick += hold + 2;
  }
  std::stable_sort(changes.begin(), changes.end(),
                   [](const KeyChange& a, const KeyChange& b) { return a.atMicroseconds < b.atMicroseconds; });
  return changes;
}

struct AtTick {
  uint64_t checksum;  // map, tanks' places and points, shots in flight, forts
  int32_t wins[2];
  bool operator==(const AtTick&) const = default;
};

using Played = std::map<uint32_t, AtTick>;  // by counter value, as the last frame at that count left the match

AtTick Now() { return {MatchChecksum(), {gMatch.wins[0], gMatch.wins[1]}}; }

// Red at the keys, blue the computer opponent, on a map seeded by the first frame.
void StartRedAgainstTheComputer(int32_t cellSize) {
  BindHuman(gProfileStore.players[0], RED_KEYS);
  gProfileStore.players[1] = Profile{};
  gProfileStore.players[1].isComputer = 1;
  ResetInput();
  gMatch.cellSize = cellSize;
  gMatch.winsNeeded = 100;
  gMatch.destructibleForts = true;
  BeginFrame(CounterAt(FIRST_TICK * MICROSECONDS_PER_TICK));
  EnterMatch();
  EndFrameUpdate();
}

// Frames as the main loop runs them: capped, each after WaitForNextFrame; uncapped, every `uncappedStep` of real
// time, so several see the same count. Key changes reach the frame that follows them.
Played Play(int32_t cellSize, bool capped, uint64_t uncappedStepMicroseconds) {
  harness::ResetGlobals();
  StartRedAgainstTheComputer(cellSize);
  SetFrameCap(capped ? FRAME_CAP_TICKS : FRAME_CAP_NONE);
  uint64_t now = FIRST_TICK * MICROSECONDS_PER_TICK;
  platform_test::UseManualTicks(CounterAt(now));
  const std::vector<KeyChange> hands = RedsHands();
  size_t next = 0;
  bool framed = false;
  Played played;
  while (now < (FIRST_TICK + TICKS_PLAYED) * MICROSECONDS_PER_TICK) {
    if (capped) {
      WaitForNextFrame(gFrameClock.frameStart);
      const uint64_t tick = (uint64_t{GameTickCount()} * 1000 + MICROSECONDS_PER_TICK - 1) / MICROSECONDS_PER_TICK;
      now = tick * MICROSECONDS_PER_TICK;  // woken on the step itself
    } else {
      now += uncappedStepMicroseconds;
      platform_test::SetTicks(CounterAt(now));
    }
    for (; next < hands.size() && hands[next].atMicroseconds <= now; ++next) {
      if (hands[next].down) {
        PressKey(hands[next].key);
      } else {
        ReleaseKey(hands[next].key);
      }
    }
    if (framed && GameTickCount() != gFrameClock.frameStart) played[gFrameClock.frameStart] = Now();
    if (GameTickCount() == CounterAt(DRAINED_AT_TICK * MICROSECONDS_PER_TICK) && GameTickCount() != gFrameClock.frameStart) {
      gMatch.tanks[0].energy = 0;
    }
    BeginFrame(GameTickCount());
    UpdateMatch();
    EndFrameUpdate();
    framed = true;
  }
  played[gFrameClock.frameStart] = Now();
  return played;
}

TEST(FrameCapReplay, CappedAndUncappedFramesPlayTheSameMatchAtEveryTick) {
  int32_t roundsEnded = 0;
  for (const int32_t cellSize : {2, 5}) {
    SCOPED_TRACE("cell size " + std::to_string(cellSize));
    const Played capped = Play(cellSize, true, 0);
    EXPECT_EQ(capped.size(), TICKS_PLAYED) << "one frame a step";
    for (const uint64_t step : {1300u, 7000u}) {
      const Played uncapped = Play(cellSize, false, step);
      uint32_t firstDifference = 0;
      for (const auto& [tick, state] : capped) {
        const auto seen = uncapped.find(tick);
        if (seen != uncapped.end() && seen->second == state) continue;
        firstDifference = tick;
        break;
      }
      EXPECT_EQ(firstDifference, 0u) << "frames every " << step << " us part from the capped match at tick count "
                                     << firstDifference;
    }
    const AtTick& last = capped.rbegin()->second;
    roundsEnded += last.wins[0] + last.wins[1];
  }
  EXPECT_GT(roundsEnded, 0) << "the script reaches a round's end, so hits and the round pause are compared too";
}

}  // namespace
