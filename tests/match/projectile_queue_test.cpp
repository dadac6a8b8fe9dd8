// The shot queue keeps first-in-first-out order through growth and stops allocating once its records exist.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "match/projectile.h"

namespace {
// Drives ProjectileQueue through growth, wrap-around and clearing, then checks that a warmed-up
// queue no longer allocates. For that, the global operator new and delete are replaced for the
// whole executable by malloc and free, and requests are counted only while gCounting is set.
bool gCounting = false;
int gAllocations = 0;

void* CountedAllocation(std::size_t bytes) {
  if (gCounting) ++gAllocations;
  // malloc may return null for zero bytes, which operator new would report as out of memory.
  return std::malloc(bytes == 0 ? 1 : bytes);
}
}  // namespace

void* operator new(std::size_t bytes) {
  void* memory = CountedAllocation(bytes);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return CountedAllocation(bytes); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

Projectile Numbered(int32_t n) { return Projectile{n, -n, 50, 3, n % 2}; }

TEST(ProjectileQueue, KeepsOrderAcrossGrowthAndWrapAround) {
  ProjectileQueue queue;
  int32_t next = 0;
  int32_t expected = 0;
  // Pushes outrun pops, so the ring grows while its front has moved away from slot 0.
  for (int32_t round = 0; round < 30; ++round) {
    // Each round leaves one more shot queued, so after 30 rounds 0 to 59 are popped and 60 to 89
    // remain.
    for (int32_t i = 0; i < 3; ++i) queue.Push(Numbered(next++));
    for (int32_t i = 0; i < 2; ++i) {
      const Projectile shot = queue.Pop();
      ASSERT_EQ(shot.x, expected);
      ASSERT_EQ(shot.y, -expected);
      ++expected;
    }
  }
  EXPECT_EQ(queue.Count(), 30);
  while (queue.Count() > 0) ASSERT_EQ(queue.Pop().x, expected++);
  queue.Push(Numbered(7));
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
  queue.Push(Numbered(8));
  EXPECT_EQ(queue.Pop().x, 8);
}

TEST(ProjectileQueue, SteadyStreamAllocatesNothing) {
  ProjectileQueue queue;
  // Filling to the maximum first makes the queue grow before counting starts.
  for (int32_t i = 0; i < MAX_SHOTS_IN_FLIGHT; ++i) queue.Push(Numbered(i));
  while (queue.Count() > 0) queue.Pop();
  gAllocations = 0;
  gCounting = true;
  for (int32_t i = 0; i < 10000; ++i) {
    queue.Push(Numbered(i));
    if (i % 3 == 0) queue.Push(Numbered(i));
    while (queue.Count() > MAX_SHOTS_IN_FLIGHT / 2) queue.Pop();
  }
  // Counting ends before the assertion, whose own allocations must not be included.
  gCounting = false;
  EXPECT_EQ(gAllocations, 0);
}

}  // namespace
