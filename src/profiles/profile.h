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

// Default keys, empty nickname, no statistics, no picture, human. Key names and padding are left alone.
void ResetProfile(Profile& profile);
void SetProfileKeys(Profile& profile, int32_t up, int32_t down, int32_t left, int32_t right, int32_t fire);
// Each text is cut to fit its 20-byte field with its terminating zero.
void SetProfileKeyNames(Profile& profile, const char* up, const char* down, const char* left, const char* right,
                        const char* fire);

// The image that shows a profile's picture, or -1 for AVATAR_NONE and any value outside 0 to 8.
int32_t AvatarImageId(int32_t avatar);
