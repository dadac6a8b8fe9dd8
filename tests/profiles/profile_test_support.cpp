// Scratch directories and profile-file byte helpers shared by the profile tests.
#include "profile_test_support.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "harness/harness.h"
#include "platform/test_hooks.h"

void ProfileDirTest::SetUp() {
  previousDir_ = std::filesystem::current_path();
  scratch_ = harness::MakeTempDirectory("profiles");
  ASSERT_FALSE(scratch_.empty());
  std::filesystem::create_directory(DataDir());
  std::filesystem::current_path(scratch_);
  ResetProfileStore();
}

void ProfileDirTest::TearDown() {
  for (const auto step : {platform_test::SaveStep::Write, platform_test::SaveStep::Sync, platform_test::SaveStep::Close,
                          platform_test::SaveStep::Rename}) {
    platform_test::SetSaveFault(step, platform_test::SaveFault::None);
  }
  std::filesystem::current_path(previousDir_);
  std::filesystem::remove_all(scratch_);
}

Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes PatternRecord(uint8_t seed) {
  Bytes record(sizeof(Profile));
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(seed * 31 + i * 7 + 1);
  Profile profile;
  memcpy(&profile, record.data(), sizeof(profile));
  for (char* name : profile.keyNames) name[KEY_NAME_FIELD - 3] = 0;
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

Bytes Slice(const Bytes& bytes, size_t begin, size_t length) {
  return Bytes(bytes.begin() + begin, bytes.begin() + begin + length);
}

void ExpectBuiltinsOnly() {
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

Bytes UserSlotBytes() {
  Bytes bytes;
  for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count; ++slot) {
    const auto* begin = reinterpret_cast<const uint8_t*>(&gProfileStore.profiles[slot]);
    bytes.insert(bytes.end(), begin, begin + sizeof(Profile));
  }
  return bytes;
}
