// Two copies of the game saving one profile file at the same time: every file a reader finds is one copy's whole save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "profile_test_support.h"

namespace {

// The user slots filled with `records` pattern records made from `seed`.
Bytes FillStore(int records, uint8_t seed) {
  Bytes bytes;
  gProfileStore.count = BUILTIN_PROFILES;
  for (int r = 0; r < records; ++r) {
    const Bytes record = PatternRecord(static_cast<uint8_t>(seed + r));
    std::memcpy(&gProfileStore.profiles[gProfileStore.count++], record.data(), sizeof(Profile));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

pid_t SaveOverAndOver(int records, uint8_t seed) {
  const pid_t child = fork();
  if (child != 0) return child;
  FillStore(records, seed);
  constexpr int SAVES = 300;
  for (int save = 0; save < SAVES; ++save) SaveProfiles();
  _exit(0);
}

using ConcurrentSaveTest = ProfileDirTest;

TEST_F(ConcurrentSaveTest, TwoProcessesSavingAtOnceNeverLeaveAMixedOrCutFile) {
  const Bytes few = FillStore(3, 10);
  const Bytes many = FillStore(60, 100);
  WriteBytes(ProfileFile(), {});
  const pid_t first = SaveOverAndOver(3, 10);
  const pid_t second = SaveOverAndOver(60, 100);
  int torn = 0;
  int seen = 0;
  for (int status = 0; waitpid(first, &status, WNOHANG) == 0 || waitpid(second, &status, WNOHANG) == 0;) {
    const Bytes found = ReadBytes(ProfileFile());
    if (!found.empty() && found != few && found != many) ++torn;
    ++seen;
  }
  waitpid(first, nullptr, 0);
  waitpid(second, nullptr, 0);
  EXPECT_EQ(torn, 0) << "of " << seen << " reads";
  const Bytes last = ReadBytes(ProfileFile());
  EXPECT_TRUE(last == few || last == many) << last.size() << " bytes";
}

}  // namespace
