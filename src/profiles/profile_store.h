// The table of 100 profiles (two built-in computer opponents first), the match's two player copies and the profile file.
#pragma once

#include <cstdint>

#include "profiles/profile.h"

constexpr int32_t PROFILE_CAPACITY = 100;
constexpr int32_t BUILTIN_PROFILES = 2;
constexpr const char* PROFILE_FILE = "data\\profiles.dat";

// The index of each player's copy, and of their tank and fort in a match.
constexpr int32_t RED_PLAYER = 0;
constexpr int32_t BLUE_PLAYER = 1;

struct ProfileStore {
  Profile profiles[PROFILE_CAPACITY];
  Profile players[2];  // [0] red player, [1] blue player of the current match
  int32_t count = 0;
  int32_t playerSlot[2] = {};
};

extern ProfileStore gProfileStore;

// Back to the program-start state: every slot and both players reset, count and player slots 0, nothing loaded.
void ResetProfileStore();
// Forgets what the last load kept of the file (the records beyond the table, whether to set the file aside).
void ResetProfileFile();

// Installs the built-in profiles and reads the file, after removing the new files that saves killed midway left beside
// it; false when it cannot be loaded: missing, not a regular file,
// unreadable, larger than 1 MB, or a read error (then no record of it stays loaded). Reads whole records only; text fields without a
// terminating zero get one at their last byte. Records beyond the table's room are kept as bytes for the next save.
bool LoadProfiles();

// Writes the user profiles, then the records kept beyond the table; false when the file could not be written
// completely, with errno saying why (the old file then survives). A file that existed but failed to load is first
// renamed to the first free name of "profiles.dat.bak", "profiles.dat.bak1", "profiles.dat.bak2", ...; when that
// fails, nothing is saved and standard error says why.
bool SaveProfiles();

// Copies a slot into a player's copy for the next match (0 red, 1 blue) and remembers where it goes back to.
void ChoosePlayer(int32_t player, int32_t slot);

// True for the user slots that hold a profile: 2 to count-1.
bool IsUserSlotInUse(int32_t slot);

// The profile editor's store operations. Create appends at slot count and refuses (false) when the table is full; Change
// and Delete refuse any slot outside the user slots in use (2 to count-1). Texts are cut to fit their fields.
bool CreateProfile(const char* nickname, const int32_t keys[KEY_SLOT_COUNT], const char* const keyNames[KEY_SLOT_COUNT],
                   int32_t avatar);
bool ChangeProfile(int32_t slot, const char* nickname, const int32_t keys[KEY_SLOT_COUNT],
                   const char* const keyNames[KEY_SLOT_COUNT], int32_t avatar);
bool DeleteProfile(int32_t slot);
