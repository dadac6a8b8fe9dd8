// The record's defaults, the key-name copy, the picture table and the store's state before the program runs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/data_files.h"
#include "profile_test_support.h"

namespace {

// Copied during static initialisation, before any test can touch the store.
const ProfileStore STORE_AT_START = gProfileStore;

// Covers the fields a reset writes. The nickname is checked by its first byte alone, because a
// reset ends the text there and leaves the rest of the field as it was.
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
  // ExpectReset compares the keys with DEFAULT_KEYS itself, so a change to that table would pass
  // unnoticed. These literals pin two of its entries: 119 is 'w' and 113 is 'q'.
  EXPECT_EQ(start.profiles[0].keys[KEY_UP], 119);
  EXPECT_EQ(start.profiles[0].keys[KEY_FIRE], 113);
}

TEST(ProfileRecord, ResetLeavesKeyNamesAndPaddingAlone) {
  Profile profile;
  // The fill value marks each byte, so one that still reads 0x5A afterwards was not written.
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
  // "W" and its zero take bytes 0 and 1, so byte 2 is the first that must keep the fill.
  EXPECT_EQ(profile.keyNames[KEY_UP][2], 0x5A) << "bytes after the zero are not written";
  EXPECT_STREQ(profile.keyNames[KEY_DOWN], "");
  EXPECT_STREQ(profile.keyNames[KEY_LEFT], "Left Arrow");
  EXPECT_STREQ(profile.keyNames[KEY_RIGHT], "Konflikt!");
  // The cut keeps 19 characters and spends the field's last byte on the zero.
  EXPECT_STREQ(profile.keyNames[KEY_FIRE], "A name far too long");
  EXPECT_EQ(profile.nickname[0], 0x5A) << "the fire name must not spill into the nickname";
}

// A profile's picture number means a character, and each character's picture is the file named after it.
TEST(ProfileRecord, AvatarsMapToTheirPictures) {
  // The index is the avatar number, so the order matters: 0 is Predator, 8 is Selma.
  const char* const characters[AVATAR_IMAGE_COUNT] = {"Predator", "Robocop", "Dragon", "Holka", "Diablo",
                                                      "Skelet",   "Tiger",   "Vlk",    "Selma"};
  for (int32_t avatar = 0; avatar < AVATAR_IMAGE_COUNT; ++avatar) {
    const char* const path = PicturePath(static_cast<ImageId>(AvatarImageId(avatar)));
    // Must stop the test here, since building a std::string from a null pointer below is
    // undefined.
    ASSERT_NE(path, nullptr) << "avatar " << avatar;
    EXPECT_EQ(std::string(path), std::string("Image/") + characters[avatar] + "24ARLE.tga") << "avatar " << avatar;
  }
  // Numbers without a picture, negative ones included, must give -1 instead of an image id
  // computed from them.
  for (const int32_t outside : {AVATAR_NONE, -1, 10, INT32_MIN}) EXPECT_EQ(AvatarImageId(outside), -1) << outside;
}
