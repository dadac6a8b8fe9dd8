// The record's defaults, the key-name copy, the picture table and the store's state before the program runs.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/image_bank.h"
#include "profile_test_support.h"

namespace {

// Copied during static initialisation, before any test can touch the store.
const ProfileStore STORE_AT_START = gProfileStore;

void ExpectReset(const Profile& profile) {
  EXPECT_EQ(memcmp(profile.keys, DEFAULT_KEYS, sizeof(profile.keys)), 0);
  EXPECT_EQ(profile.nickname[0], 0);
  EXPECT_EQ(profile.gamesPlayed, 0);
  EXPECT_EQ(profile.gamesWon, 0);
  EXPECT_EQ(profile.avatar, AVATAR_NONE);
  EXPECT_EQ(profile.isComputer, 0);
}

}  // namespace

TEST(ProfileRecord, StoreStartsWithEverySlotAndBothPlayersReset) {
  const ProfileStore& start = STORE_AT_START;
  for (const Profile& profile : start.profiles) ExpectReset(profile);
  for (const Profile& player : start.players) ExpectReset(player);
  EXPECT_EQ(start.count, 0);
  EXPECT_EQ(start.playerSlot[0], 0);
  EXPECT_EQ(start.playerSlot[1], 0);
  EXPECT_EQ(start.profiles[0].keys[KEY_UP], 119);
  EXPECT_EQ(start.profiles[0].keys[KEY_FIRE], 113);
}

TEST(ProfileRecord, ResetLeavesKeyNamesAndPaddingAlone) {
  Profile profile;
  memset(&profile, 0x5A, sizeof(profile));
  ResetProfile(profile);
  ExpectReset(profile);
  EXPECT_EQ(profile.keyNames[KEY_FIRE][0], 0x5A);
  EXPECT_EQ(profile.nickname[1], 0x5A);
  EXPECT_EQ(profile.padding[2], 0x5A);
}

TEST(ProfileRecord, KeyNamesAreCopiedWithTheirZeroAndCutToTheirField) {
  Profile profile;
  memset(&profile, 0x5A, sizeof(profile));
  SetProfileKeyNames(profile, "W", "", "Left Arrow", "Konflikt!", "A name far too long for the field");
  EXPECT_STREQ(profile.keyNames[KEY_UP], "W");
  EXPECT_EQ(profile.keyNames[KEY_UP][2], 0x5A) << "bytes after the zero are not written";
  EXPECT_STREQ(profile.keyNames[KEY_DOWN], "");
  EXPECT_STREQ(profile.keyNames[KEY_LEFT], "Left Arrow");
  EXPECT_STREQ(profile.keyNames[KEY_RIGHT], "Konflikt!");
  EXPECT_STREQ(profile.keyNames[KEY_FIRE], "A name far too long");
  EXPECT_EQ(profile.nickname[0], 0x5A) << "the fire name must not spill into the nickname";
}

TEST(ProfileRecord, AvatarsMapToTheirPictures) {
  const struct {
    int32_t avatar;
    int32_t image;
  } cases[] = {
      {0, IMG_AVATAR_FIRST + 3}, {1, IMG_AVATAR_FIRST + 7}, {2, IMG_AVATAR_FIRST + 1}, {3, IMG_AVATAR_FIRST + 2},
      {4, IMG_AVATAR_FIRST + 0}, {5, IMG_AVATAR_FIRST + 4}, {6, IMG_AVATAR_FIRST + 5}, {7, IMG_AVATAR_FIRST + 6},
      {8, IMG_AVATAR_FIRST + 8}, {AVATAR_NONE, -1},       {-1, -1},                  {10, -1},
      {INT32_MIN, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(AvatarImageId(c.avatar), c.image) << "avatar " << c.avatar;
}
