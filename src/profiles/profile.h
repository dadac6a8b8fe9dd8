// The 392-byte player record, identical in memory and in the profile file.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

enum KeySlot : int32_t {
  KEY_UP = 0,
  KEY_DOWN = 1,
  KEY_LEFT = 2,
  KEY_RIGHT = 3,
  KEY_FIRE = 4,
};

constexpr int32_t KEY_SLOT_COUNT = 5;
constexpr int32_t KEY_NAME_FIELD = 20;
constexpr int32_t NICKNAME_FIELD = 256;
constexpr int32_t AVATAR_NONE = 9;

struct Profile {
  int32_t keys[KEY_SLOT_COUNT];
  char keyNames[KEY_SLOT_COUNT][KEY_NAME_FIELD];
  char nickname[NICKNAME_FIELD];
  int32_t gamesPlayed;
  int32_t gamesWon;
  int32_t avatar;
  uint8_t isComputer;
  uint8_t padding[3];  // copied with the record, never written on its own
};

static_assert(std::endian::native == std::endian::little, "the profile file is little-endian");
static_assert(sizeof(Profile) == 392);
static_assert(offsetof(Profile, keys) == 0);
static_assert(offsetof(Profile, keyNames) == 20);
static_assert(offsetof(Profile, nickname) == 120);
static_assert(offsetof(Profile, gamesPlayed) == 376);
static_assert(offsetof(Profile, gamesWon) == 380);
static_assert(offsetof(Profile, avatar) == 384);
static_assert(offsetof(Profile, isComputer) == 388);

// Character codes of w, s, a, d, q, not virtual-key codes: only profiles nobody drives keep them, since the editor always
// writes real codes.
constexpr int32_t DEFAULT_KEYS[KEY_SLOT_COUNT] = {'w', 's', 'a', 'd', 'q'};

// Default keys, empty nickname, no statistics, no picture, human. Key names and padding are left alone.
// Usable in constant initialisation, so the global store holds its start state before any code runs.
constexpr void ResetProfile(Profile& profile) {
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) profile.keys[slot] = DEFAULT_KEYS[slot];
  profile.nickname[0] = 0;
  profile.gamesPlayed = 0;
  profile.gamesWon = 0;
  profile.avatar = AVATAR_NONE;
  profile.isComputer = 0;
}

void SetProfileKeys(Profile& profile, int32_t up, int32_t down, int32_t left, int32_t right, int32_t fire);
// Each text is cut to fit its 20-byte field with its terminating zero.
void SetProfileKeyNames(Profile& profile, const char* up, const char* down, const char* left, const char* right,
                        const char* fire);

// Copies text into a text field of fieldSize bytes, cut to leave room for its terminating zero; bytes after the zero stay.
void CopyProfileText(char* field, int32_t fieldSize, const char* text);

// Ends every text field that has no terminating zero at its last byte, so that a record from a foreign file cannot lead a
// reader past its field. Records this program writes always carry their zeros and are left unchanged.
void TerminateProfileTexts(Profile& profile);

// The image that shows a profile's picture, or -1 for AVATAR_NONE and any value outside 0 to 8.
int32_t AvatarImageId(int32_t avatar);
