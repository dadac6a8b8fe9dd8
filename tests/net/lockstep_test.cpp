// The schedule's bounds: the delay it plays with, holes, keys from too far ahead and acknowledgements of nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/lockstep.h"

namespace {

// Half the round trip in whole steps rounded down, plus one, on a steady link; spare steps on one whose trips vary.
TEST(LockstepTest, TheDelayIsHalfTheRoundTripPlusOneStepAndSpareStepsForAVaryingLink) {
  const struct {
    std::vector<uint32_t> sortedRoundTripsMs;
    int32_t steps;
  } cases[] = {
      {{0}, 1},
      {{31}, 1},
      {{32}, 2},
      {{50, 50, 50, 50, 51}, 2},
      {{100}, 4},
      {{200}, 7},
      {{60000}, MAX_INPUT_DELAY_STEPS},
      // one echo a busy machine held up at either end moves neither the median nor the spread
      {{1, 1, 1, 1, 400}, 1},
      {{0, 100, 100, 100, 100, 100, 100, 100, 400}, 4},
      // within half a step the link counts as steady
      {{96, 98, 100, 102, 104, 104}, 4},
      // 100 ms varying by 20 ms each way: one step for the spread, one for a lost packet
      {{80, 88, 94, 99, 100, 104, 109, 113, 120}, 6},
      {{60, 64, 80, 100, 100, 120, 140, 140}, 8},
      {{60000, 60000, 61000, 62000}, MAX_INPUT_DELAY_STEPS},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InputDelayForRoundTrips(c.sortedRoundTripsMs), c.steps) << c.sortedRoundTripsMs.back();
  }
}

TEST(LockstepTest, StepsWaitForBothSeatsAndTheFirstDelayedStepsHoldNothing) {
  Lockstep lockstep;
  lockstep.Start(1, 2);
  for (int32_t step = 0; step < 2; ++step) {
    ASSERT_TRUE(lockstep.CanStep());
    const StepKeys keys = lockstep.TakeStep();
    EXPECT_EQ(keys.held[0] | keys.held[1], 0);
  }
  EXPECT_FALSE(lockstep.CanStep());
  ASSERT_TRUE(lockstep.PushLocal(0x11));
  EXPECT_FALSE(lockstep.CanStep());
  lockstep.ReceiveRemote({3, {0x04}});  // would leave step 2 unknown
  EXPECT_FALSE(lockstep.CanStep());
  lockstep.ReceiveRemote({0, {9, 9, 0x02, 0x04}});  // steps 0 and 1 are known: the rest is new
  ASSERT_TRUE(lockstep.CanStep());
  const StepKeys keys = lockstep.TakeStep();
  EXPECT_EQ(keys.held[1], 0x11);
  EXPECT_EQ(keys.held[0], 0x02);
  EXPECT_EQ(lockstep.RemoteStepsHeld(), 4u);
}

TEST(LockstepTest, WhatIsUnacknowledgedStaysWithinTheWindow) {
  Lockstep lockstep;
  lockstep.Start(0, 1);
  int32_t pushed = 0;
  while (pushed < 2 * MAX_UNACKED_INPUTS && lockstep.PushLocal(1)) ++pushed;
  EXPECT_EQ(pushed, MAX_UNACKED_INPUTS);
  EXPECT_EQ(lockstep.Unacknowledged().keys.size(), static_cast<size_t>(MAX_UNACKED_INPUTS));
  lockstep.ReceiveAck(1000000);  // more than was ever sent
  EXPECT_TRUE(lockstep.Unacknowledged().keys.empty());
  lockstep.ReceiveAck(0);  // an old acknowledgement arriving late
  EXPECT_TRUE(lockstep.Unacknowledged().keys.empty());
  EXPECT_TRUE(lockstep.PushLocal(1));
}

TEST(LockstepTest, KeysFromFurtherAheadThanAPeerCanBeAreNotHeld) {
  Lockstep lockstep;
  lockstep.Start(0, 1);
  for (int32_t packet = 0; packet < 100; ++packet) {
    lockstep.ReceiveRemote({lockstep.RemoteStepsHeld(), std::vector<uint8_t>(MAX_UNACKED_INPUTS, 1)});
  }
  EXPECT_LE(lockstep.RemoteStepsHeld(), static_cast<uint32_t>(MAX_UNACKED_INPUTS + 2 * MAX_INPUT_DELAY_STEPS));
}

}  // namespace
