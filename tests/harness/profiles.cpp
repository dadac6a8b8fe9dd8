// User profiles made for a test as the editor would make them, and the key names their fields show.
#include "app/input_state.h"
#include "harness.h"
#include "profiles/profile_store.h"

namespace harness {

int32_t AddUserProfile(const std::string& nickname, int32_t gamesWon, int32_t gamesPlayed, int32_t avatar) {
  const int32_t keys[KEY_SLOT_COUNT] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_CONTROL};
  const char* const keyNames[KEY_SLOT_COUNT] = {"Up", "Down", "Left", "Right", "Ctrl"};
  const int32_t slot = gProfileStore.count;
  CreateProfile(nickname.c_str(), keys, keyNames, avatar);
  gProfileStore.profiles[slot].gamesWon = gamesWon;
  gProfileStore.profiles[slot].gamesPlayed = gamesPlayed;
  return slot;
}

void AddUserProfiles(int32_t count) {
  for (int32_t i = 0; i < count; ++i) AddUserProfile("Hrac " + std::to_string(i + 1));
}

std::string KeyNameOf(int virtualKey) {
  char name[KEY_NAME_SIZE] = {};
  GetKeyNameTextA(static_cast<LONG>(platform_test::KeyMessageLParam(virtualKey, false)), name, KEY_NAME_SIZE);
  return name;
}

}  // namespace harness
