// The profile file's record by its layout: a record written byte by byte at the file's offsets, independent of the
// Profile struct, must load into the fields of those names and be written back unchanged.
#include <gtest/gtest.h>

#include <cstring>

#include "profile_test_support.h"

namespace {

// The file's own layout: five little-endian key codes (up, down, left, right, fire), their five 20-byte names in the
// same order, the 256-byte nickname, games played, games won, the picture, the computer flag and three padding bytes.
constexpr size_t KEY_AT[KEY_SLOT_COUNT] = {0, 4, 8, 12, 16};
constexpr size_t KEY_NAME_AT[KEY_SLOT_COUNT] = {20, 40, 60, 80, 100};
constexpr size_t NICKNAME_AT = 120;
constexpr size_t GAMES_PLAYED_AT = 376;
constexpr size_t GAMES_WON_AT = 380;
constexpr size_t PICTURE_AT = 384;
constexpr size_t COMPUTER_AT = 388;
constexpr size_t PADDING_AT = 389;
constexpr size_t RECORD_BYTES = 392;

void PutInt(Bytes& record, size_t at, uint32_t value) {
  for (size_t byte = 0; byte < 4; ++byte) record[at + byte] = static_cast<uint8_t>(value >> (8 * byte));
}

void PutText(Bytes& record, size_t at, const char* text) { std::memcpy(&record[at], text, std::strlen(text) + 1); }

}  // namespace

using ProfileLayoutTest = ProfileDirTest;

TEST_F(ProfileLayoutTest, ARecordWrittenByTheFileLayoutLoadsIntoItsNamedFieldsAndIsWrittenBack) {
  const struct {
    KeySlot slot;
    int32_t code;
    const char* name;
  } keys[] = {{KEY_UP, 0x26, "Up"}, {KEY_DOWN, 0x28, "Down"}, {KEY_LEFT, 0x25, "Left"}, {KEY_RIGHT, 0x27, "Right"},
              {KEY_FIRE, 0x20, "Space"}};
  Bytes record(RECORD_BYTES, 0);
  for (size_t i = 0; i < std::size(keys); ++i) {
    PutInt(record, KEY_AT[i], static_cast<uint32_t>(keys[i].code));
    PutText(record, KEY_NAME_AT[i], keys[i].name);
  }
  PutText(record, NICKNAME_AT, "jano");
  PutInt(record, GAMES_PLAYED_AT, 12);
  PutInt(record, GAMES_WON_AT, 7);
  PutInt(record, PICTURE_AT, 5);
  record[COMPUTER_AT] = 1;
  for (size_t byte = PADDING_AT; byte < RECORD_BYTES; ++byte) record[byte] = static_cast<uint8_t>(0xA0 + byte);
  ASSERT_EQ(record.size(), sizeof(Profile));
  WriteBytes(ProfileFile(), record);

  ASSERT_TRUE(LoadProfiles());
  ASSERT_EQ(gProfileStore.count, BUILTIN_PROFILES + 1);
  const Profile& loaded = gProfileStore.profiles[BUILTIN_PROFILES];
  for (const auto& key : keys) {
    EXPECT_EQ(loaded.keys[key.slot], key.code) << key.name;
    EXPECT_STREQ(loaded.keyNames[key.slot], key.name);
  }
  EXPECT_STREQ(loaded.nickname, "jano");
  EXPECT_EQ(loaded.gamesPlayed, 12);
  EXPECT_EQ(loaded.gamesWon, 7);
  EXPECT_EQ(loaded.avatar, 5);
  EXPECT_EQ(loaded.isComputer, 1);

  ASSERT_TRUE(SaveProfiles());
  EXPECT_EQ(ReadBytes(ProfileFile()), record);
}
