// The generator's formula, checked against values worked out by hand.
#include <gtest/gtest.h>

#include "app/random.h"

TEST(Random, FollowsTheLinearCongruentialFormula) {
  SeedRandom(1);
  // 1 * 214013 + 2531011 = 2745024; 2745024 >> 16 = 41.
  EXPECT_EQ(DrawRandom(), 41);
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
  for (int i = 0; i < 1000; ++i) {
    const int32_t value = DrawRandom();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 32767);
  }
}
