// The generator's formula, checked against values worked out by hand.
#include <gtest/gtest.h>

#include "app/random.h"

TEST(Random, FollowsTheLinearCongruentialFormula) {
  SeedRandom(1);
  // 1 * 214013 + 2531011 = 2745024; 2745024 >> 16 = 41.
  EXPECT_EQ(DrawRandom(), 41);
  // The state keeps the full 32 bits while the draw returns just part of them, so both are
  // checked.
  EXPECT_EQ(RandomState(), 2745024u);
  EXPECT_EQ(DrawRandom(), 18467);
  EXPECT_EQ(DrawRandom(), 6334);
}

TEST(Random, WrapsModulo2To32AndKeeps15Bits) {
  SeedRandom(0xFFFFFFFFu);
  // 0xFFFFFFFF * 214013 + 2531011 = 2531011 - 214013 (mod 2^32) = 2316998; 2316998 >> 16 = 35.
  EXPECT_EQ(DrawRandom(), 35);
  EXPECT_EQ(RandomState(), 2316998u);
  SeedRandom(0x7FFF0000u);
  // A 32-bit state shifted right by 16 can reach 65535; the upper bound holds because the top bit
  // is dropped too.
  for (int i = 0; i < 1000; ++i) {
    const int32_t value = DrawRandom();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 32767);
  }
}

TEST(Random, JumpingAheadLandsWhereThatManyDrawsWould) {
  const uint32_t seed = 0x9E3779B9u;
  for (const uint64_t draws : {0ull, 1ull, 2ull, 3ull, 64ull, 1000ull, 123457ull}) {
    SCOPED_TRACE(draws);
    uint32_t stepped = seed;
    // AdvanceRandom steps its argument in place, so a copy of the seed is walked one draw at a
    // time.
    for (uint64_t i = 0; i < draws; ++i) AdvanceRandom(stepped);
    EXPECT_EQ(JumpRandom(seed, draws), stepped);
  }
  // The generator runs through all 2^32 states before it repeats.
  EXPECT_EQ(JumpRandom(seed, 1ull << 32), seed);
  // Together with the line above, this shows that the period divides 2^32 but not 2^31, so it is
  // exactly 2^32.
  EXPECT_NE(JumpRandom(seed, 1ull << 31), seed);
}
