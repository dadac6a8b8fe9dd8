// The editor's create, change and delete on the store, at the table's limits and in the middle.
#include <gtest/gtest.h>

#include <cstring>

#include "profile_test_support.h"

namespace {

class ProfileStoreTest : public testing::Test {
 protected:
  // The built-in slots are counted as used but hold plain reset records, not the computer players.
  // The first profile a test creates therefore lands in slot 2.
  void SetUp() override { ResetProfileStore(); gProfileStore.count = BUILTIN_PROFILES; }

  static void Create(const char* nickname) {
    ASSERT_TRUE(CreateProfile(nickname, ARROW_BINDINGS.keys, ARROW_BINDINGS.names, 4));
  }
};

}  // namespace

// The leftovers are planted in the slot that the next create will take. The statistics and the
// computer flag must be overwritten, while the padding must survive.
TEST_F(ProfileStoreTest, CreateAppendsAFreshHumanProfileWhateverTheSlotHeld) {
  Profile& slot = gProfileStore.profiles[2];
  slot.gamesWon = 7;
  slot.isComputer = 1;
  slot.padding[0] = 0x77;
  Create("Jano");
  EXPECT_EQ(gProfileStore.count, 3);
  EXPECT_STREQ(slot.nickname, "Jano");
  EXPECT_EQ(slot.gamesWon, 0);
  EXPECT_EQ(slot.gamesPlayed, 0);
  EXPECT_EQ(memcmp(slot.keys, ARROW_BINDINGS.keys, sizeof(slot.keys)), 0);
  EXPECT_STREQ(slot.keyNames[KEY_FIRE], "Space");
  EXPECT_EQ(slot.avatar, 4);
  EXPECT_EQ(slot.isComputer, 0);
  EXPECT_EQ(slot.padding[0], 0x77);
}

TEST_F(ProfileStoreTest, CreateIsRefusedWhenTheTableIsFull) {
  while (gProfileStore.count < PROFILE_CAPACITY) Create("x");
  // A copy, not a reference, so the comparison after the refused call has the earlier bytes to
  // hold against the slot.
  const Profile last = gProfileStore.profiles[PROFILE_CAPACITY - 1];
  EXPECT_FALSE(CreateProfile("one too many", ARROW_BINDINGS.keys, ARROW_BINDINGS.names, 2));
  EXPECT_EQ(gProfileStore.count, PROFILE_CAPACITY);
  EXPECT_EQ(memcmp(&gProfileStore.profiles[PROFILE_CAPACITY - 1], &last, sizeof(Profile)), 0);
  // A refused create must not reach the seated players either.
  EXPECT_EQ(gProfileStore.players[0].avatar, AVATAR_NONE);
}

TEST_F(ProfileStoreTest, CreateCutsANicknameTooLongForItsField) {
  const std::string longName(400, 'n');
  Create(longName.c_str());
  EXPECT_EQ(strlen(gProfileStore.profiles[2].nickname), static_cast<size_t>(NICKNAME_FIELD - 1));
  // A nickname copied past its field would leave 'n' bytes in other members, so a zero here shows
  // that the cut came before the write.
  EXPECT_EQ(gProfileStore.profiles[2].gamesPlayed, 0);
}

TEST_F(ProfileStoreTest, ChangeReplacesBindingsAndKeepsStatistics) {
  Create("Jano");
  Profile& slot = gProfileStore.profiles[2];
  slot.gamesPlayed = 9;
  slot.gamesWon = 4;
  // Upper-case letter codes in slot order up, down, left, right, fire: W, S, A, D, Q. The fire
  // name below deliberately differs from its key, as names are stored as given and not derived
  // from codes.
  const int32_t keys[KEY_SLOT_COUNT] = {87, 83, 65, 68, 81};
  const char* const names[KEY_SLOT_COUNT] = {"W", "S", "A", "D", "Konflikt!"};

  ASSERT_TRUE(ChangeProfile(2, "Fero", keys, names, 8));
  EXPECT_STREQ(slot.nickname, "Fero");
  EXPECT_EQ(slot.keys[KEY_FIRE], 81);
  EXPECT_STREQ(slot.keyNames[KEY_FIRE], "Konflikt!");
  EXPECT_EQ(slot.avatar, 8);
  EXPECT_EQ(slot.gamesPlayed, 9);
  EXPECT_EQ(slot.gamesWon, 4);

  // An empty nickname is accepted and replaces the old one.
  ASSERT_TRUE(ChangeProfile(2, "", keys, names, 8));
  EXPECT_STREQ(slot.nickname, "");
}

TEST_F(ProfileStoreTest, BuiltinAndUnusedSlotsAreNeitherChangedNorDeleted) {
  Create("Jano");
  // With one user profile the count is 3. That makes 0 and 1 built-in, 3 the first unused slot,
  // and -1 and PROFILE_CAPACITY the indexes just outside the table.
  for (const int32_t slot : {-1, 0, 1, 3, PROFILE_CAPACITY}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(ChangeProfile(slot, "x", ARROW_BINDINGS.keys, ARROW_BINDINGS.names, 2));
    EXPECT_FALSE(DeleteProfile(slot));
  }
  EXPECT_EQ(gProfileStore.count, 3);
  // Still the reset binding; an accepted change would have stored 38 from ARROW_BINDINGS.
  EXPECT_EQ(gProfileStore.profiles[0].keys[KEY_UP], 'w');
}

TEST_F(ProfileStoreTest, DeleteIsRefusedWithoutUserProfiles) {
  // Slot 2 lies inside the table, but with a count of 2 it is not in use.
  EXPECT_FALSE(DeleteProfile(2));
  EXPECT_EQ(gProfileStore.count, BUILTIN_PROFILES);
}

TEST_F(ProfileStoreTest, DeleteShiftsTheFollowingSlotsDown) {
  for (const char* name : {"a", "b", "c", "d"}) Create(name);  // slots 2 to 5, count 6
  gProfileStore.profiles[5].gamesWon = 3;
  // Removes "b": "c" moves from slot 4 to 3 and "d" from 5 to 4. The win set on "d" must travel
  // with it, which shows that whole records move and not just names.
  ASSERT_TRUE(DeleteProfile(3));
  EXPECT_EQ(gProfileStore.count, 5);
  EXPECT_STREQ(gProfileStore.profiles[2].nickname, "a");
  EXPECT_STREQ(gProfileStore.profiles[3].nickname, "c");
  EXPECT_STREQ(gProfileStore.profiles[4].nickname, "d");
  EXPECT_EQ(gProfileStore.profiles[4].gamesWon, 3);
  // The slot that dropped out of use keeps its old content.
  EXPECT_STREQ(gProfileStore.profiles[5].nickname, "d");

  ASSERT_TRUE(DeleteProfile(4));  // the last one: nothing moves
  EXPECT_EQ(gProfileStore.count, 4);
  EXPECT_STREQ(gProfileStore.profiles[3].nickname, "c");
}
