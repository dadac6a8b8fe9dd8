// Profile-file byte helpers shared by the profile tests.
#include "profile_test_support.h"

#include <unistd.h>

#include <cstring>

// Byte i is seed * 31 + i * 7 + 1, cut to eight bits: seed 1 starts 32, 39, 46. Neighbouring bytes
// and records differ, so a shifted or swapped record shows up in a comparison.
Bytes PatternRecord(uint8_t seed) {
  Bytes record(sizeof(Profile));
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(seed * 31 + i * 7 + 1);
  Profile profile;
  memcpy(&profile, record.data(), sizeof(profile));
  // Ending each name two bytes before the field's last byte leaves pattern bytes behind the zero,
  // which a byte comparison then covers as well.
  for (char* name : profile.keyNames) name[KEY_NAME_FIELD - 3] = 0;
  // The end moves with the seed: seed 0 gives an empty nickname, seed 5 one of at most five
  // characters.
  profile.nickname[seed % NICKNAME_FIELD] = 0;
  memcpy(record.data(), &profile, sizeof(profile));
  return record;
}

Bytes PatternFile(int records) {
  Bytes bytes;
  for (int r = 0; r < records; ++r) {
    const Bytes record = PatternRecord(static_cast<uint8_t>(r));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

// The range must lie within the bytes; nothing is clamped.
Bytes Slice(const Bytes& bytes, size_t begin, size_t length) {
  return Bytes(bytes.begin() + begin, bytes.begin() + begin + length);
}

void ExpectBuiltinsOnly() {
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_EQ(gProfileStore.count, BUILTIN_PROFILES);
  EXPECT_STREQ(gProfileStore.profiles[0].nickname, "UI Predator");
  EXPECT_EQ(gProfileStore.profiles[0].avatar, 0);
  EXPECT_EQ(gProfileStore.profiles[0].isComputer, 1);
  EXPECT_STREQ(gProfileStore.profiles[1].nickname, "UI Robocop");
  EXPECT_EQ(gProfileStore.profiles[1].avatar, 1);
  EXPECT_EQ(gProfileStore.profiles[1].isComputer, 1);
  for (int32_t slot = 0; slot < BUILTIN_PROFILES; ++slot) {
    const Profile& builtin = gProfileStore.profiles[slot];
    EXPECT_EQ(builtin.gamesPlayed, 0);
    EXPECT_EQ(builtin.gamesWon, 0);
    EXPECT_EQ(builtin.keys[KEY_FIRE], 'q');
    EXPECT_EQ(builtin.keyNames[KEY_UP][0], 0);
  }
}

// Records follow each other in slot order with their padding, and the result is empty when only
// the built-in slots are used.
Bytes UserSlotBytes() {
  Bytes bytes;
  for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count; ++slot) {
    const auto* begin = reinterpret_cast<const uint8_t*>(&gProfileStore.profiles[slot]);
    bytes.insert(bytes.end(), begin, begin + sizeof(Profile));
  }
  return bytes;
}

// The name contains the process id, so it matches only a save made by the calling process.
std::filesystem::path NewProfileFile(const std::filesystem::path& data) {
  return data / ("profiles.dat.new" + std::to_string(getpid()));
}

void ProfileDirTest::ExpectEachInterruptedSaveKeepsTheOldFile(
    const std::function<void(platform_test::SaveStep)>& interrupt) const {
  using platform_test::SaveStep;
  const Bytes old = PatternFile(USER_ROOM);
  const std::filesystem::path fresh = NewProfileFile(DataDir());
  for (const SaveStep step : {SaveStep::Write, SaveStep::Sync, SaveStep::Close, SaveStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    ResetProfileStore();
    WriteBytes(ProfileFile(), old);
    ASSERT_TRUE(LoadProfiles());
    // Makes the store differ from the file, so a broken save that still touched the file would be
    // seen.
    ASSERT_TRUE(DeleteProfile(BUILTIN_PROFILES));

    interrupt(step);
    EXPECT_EQ(ReadBytes(ProfileFile()), old);
    EXPECT_FALSE(std::filesystem::exists(fresh));

    ASSERT_TRUE(SaveProfiles());
    // The store was not reloaded, so this save must still carry the deletion: the old file without
    // its first record.
    EXPECT_EQ(ReadBytes(ProfileFile()), Slice(old, RECORD, (USER_ROOM - 1) * RECORD));
    EXPECT_FALSE(std::filesystem::exists(fresh));
  }
}
