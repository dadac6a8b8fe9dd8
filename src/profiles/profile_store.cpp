// The global profile table: its program-start state and the editor's create, change and delete.
#include "profiles/profile_store.h"

namespace {

// Keeps the one profile table in memory, with the used slots packed from 0 to count-1. The
// editor's operations rely on that packing: a new profile goes in at count, and a deletion moves
// the later ones down. Choosing a player copies a slot, so later edits of the table do not reach
// the match.
constexpr ProfileStore ProgramStartStore() {
  ProfileStore store{};
  for (Profile& profile : store.profiles) ResetProfile(profile);
  for (Profile& player : store.players) ResetProfile(player);
  return store;
}

void WriteBindings(Profile& profile, const int32_t keys[KEY_SLOT_COUNT], const char* const keyNames[KEY_SLOT_COUNT],
                   int32_t avatar) {
  SetProfileKeys(profile, keys[KEY_UP], keys[KEY_DOWN], keys[KEY_LEFT], keys[KEY_RIGHT], keys[KEY_FIRE]);
  SetProfileKeyNames(profile, keyNames[KEY_UP], keyNames[KEY_DOWN], keyNames[KEY_LEFT], keyNames[KEY_RIGHT],
                     keyNames[KEY_FIRE]);
  profile.avatar = avatar;
}

}  // namespace

// Built at compile time, so constructors of other globals can already read it. The built-in
// profiles are not in it yet: count is 0, and LoadProfiles makes it 2.
constinit ProfileStore gProfileStore = ProgramStartStore();

// What the last load kept must go too, or the next save would append its records.
void ResetProfileStore() {
  gProfileStore = ProgramStartStore();
  ResetProfileFile();
}

// Neither index is checked here: the caller must pass player 0 or 1 and a slot inside the table.
void ChoosePlayer(int32_t player, int32_t slot) {
  gProfileStore.players[player] = gProfileStore.profiles[slot];
  gProfileStore.playerSlot[player] = slot;
}

bool IsUserSlotInUse(int32_t slot) { return slot >= BUILTIN_PROFILES && slot < gProfileStore.count; }

bool CreateProfile(const char* nickname, const int32_t keys[KEY_SLOT_COUNT], const char* const keyNames[KEY_SLOT_COUNT],
                   int32_t avatar) {
  if (gProfileStore.count >= PROFILE_CAPACITY) return false;
  Profile& profile = gProfileStore.profiles[gProfileStore.count];
  CopyProfileText(profile.nickname, NICKNAME_FIELD, nickname);
  profile.gamesWon = 0;
  profile.gamesPlayed = 0;
  // The slot may still hold the computer flag of a record read from a file and then deleted.
  profile.isComputer = 0;
  WriteBindings(profile, keys, keyNames, avatar);
  ++gProfileStore.count;
  return true;
}

// Leaves gamesWon, gamesPlayed and isComputer as they were.
bool ChangeProfile(int32_t slot, const char* nickname, const int32_t keys[KEY_SLOT_COUNT],
                   const char* const keyNames[KEY_SLOT_COUNT], int32_t avatar) {
  if (!IsUserSlotInUse(slot)) return false;
  Profile& profile = gProfileStore.profiles[slot];
  CopyProfileText(profile.nickname, NICKNAME_FIELD, nickname);
  WriteBindings(profile, keys, keyNames, avatar);
  return true;
}

// With count 5, deleting slot 3 copies slot 4 into it and leaves count 4; deleting the last slot
// copies nothing.
bool DeleteProfile(int32_t slot) {
  if (!IsUserSlotInUse(slot)) return false;
  // The slot that drops out of use keeps its old content.
  for (int32_t s = slot; s < gProfileStore.count - 1; ++s) gProfileStore.profiles[s] = gProfileStore.profiles[s + 1];
  --gProfileStore.count;
  return true;
}
