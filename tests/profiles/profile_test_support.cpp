// Scratch directories and profile-file byte helpers shared by the profile tests.
#include "profile_test_support.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "harness/harness.h"

void ProfileDirTest::SetUp() {
  previousDir_ = std::filesystem::current_path();
  scratch_ = harness::MakeTempDirectory("profiles");
  ASSERT_FALSE(scratch_.empty());
  std::filesystem::create_directory(DataDir());
  std::filesystem::current_path(scratch_);
  ResetProfileStore();
}

void ProfileDirTest::TearDown() {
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

Bytes UserSlotBytes() {
  Bytes bytes;
  for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count; ++slot) {
    const auto* begin = reinterpret_cast<const uint8_t*>(&gProfileStore.profiles[slot]);
    bytes.insert(bytes.end(), begin, begin + sizeof(Profile));
  }
  return bytes;
}
