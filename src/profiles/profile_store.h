// The table of 100 profiles (two built-in computer opponents first), the match's two player copies and the profile file.
#pragma once

#include <cstdint>

#include "profiles/profile.h"

constexpr int32_t PROFILE_CAPACITY = 100;
constexpr int32_t BUILTIN_PROFILES = 2;
constexpr const char* PROFILE_FILE = "data\\profiles.dat";

struct ProfileStore {
  Profile profiles[PROFILE_CAPACITY];
  Profile players[2];  // [0] red player, [1] blue player of the current match
  int32_t count = 0;
  int32_t playerSlot[2] = {};
};

extern ProfileStore gProfileStore;

// Back to the program-start state: every slot and both players reset, count and player slots 0.
void ResetProfileStore();

// Installs the built-in profiles and reads the file; false when it cannot be opened. Reads whole records only and at most
// as many as the table has room for; text fields without a terminating zero get one at their last byte.
bool LoadProfiles();

// Writes the user profiles; false when the file could not be written completely (the old file then survives).
bool SaveProfiles();

// The profile editor's store operations. Create appends at slot count and refuses (false) when the table is full; Change
// and Delete refuse any slot outside the user slots in use (2 to count-1). Texts are cut to fit their fields.
bool CreateProfile(const char* nickname, const int32_t keys[KEY_SLOT_COUNT], const char* const keyNames[KEY_SLOT_COUNT],
                   int32_t avatar);
bool ChangeProfile(int32_t slot, const char* nickname, const int32_t keys[KEY_SLOT_COUNT],
                   const char* const keyNames[KEY_SLOT_COUNT], int32_t avatar);
bool DeleteProfile(int32_t slot);
