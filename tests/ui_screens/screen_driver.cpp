// Input and frame plumbing for the screen tests.
#include "screen_driver.h"

#include <cctype>

#include "app/input_state.h"
#include "harness/harness.h"
#include "profiles/profile_store.h"

namespace screens {

namespace {
// With the figures below, a 50 ms frame moves a slide 25 units, so 364 units take 15 of the 30
// frames.
constexpr uint32_t SETTLE_FRAME_MS = 50;
constexpr int SETTLE_FRAMES = 30;  // 1.5 s: the slowest slide, 364 units at half of frameDelta, ends well before
}  // namespace

void Frames(int count, uint32_t deltaMs) {
  for (int i = 0; i < count; ++i) harness::Frame(deltaMs);
}

void SettleSlides() { Frames(SETTLE_FRAMES, SETTLE_FRAME_MS); }

void MoveMouse(int32_t x, int32_t y) { harness::Mouse(WM_MOUSEMOVE, x, y); }

void Click(int32_t x, int32_t y) { HoldLeft(x, y, 1); }

// Runs frames + 1 frames in all, since the release gets one of its own. A Click is therefore two
// frames long.
void HoldLeft(int32_t x, int32_t y, int frames) {
  MoveMouse(x, y);
  harness::Mouse(WM_LBUTTONDOWN, x, y);
  Frames(frames);
  harness::Mouse(WM_LBUTTONUP, x, y);
  Frames(1);
}

void PressKey(int virtualKey) {
  harness::Key(virtualKey, true);
  // Sent before the frame runs, so that one frame sees both the key and its character. A zero
  // means the key types nothing, and only the key messages go out.
  if (const uint8_t typed = harness::TypedCharacter(virtualKey)) harness::Char(typed);
  Frames(1);
  harness::Key(virtualKey, false);
  Frames(1);
}

void TypeText(const std::string& text) {
  for (const char character : text) {
    // The cctype functions are undefined for negative values, which a plain char above 127 can
    // have.
    const auto byte = static_cast<unsigned char>(character);
    if (character == ' ') {
      PressKey(VK_SPACE);
    } else if (std::islower(byte) || std::isdigit(byte)) {
      // Virtual-key codes of letters equal their capitals, so 'a' is pressed as 'A'; toupper
      // leaves digits alone.
      PressKey(std::toupper(byte));
    } else {
      harness::Char(byte);  // typed with a modifier: only the character matters here
      Frames(1);
    }
  }
}

int32_t AddUserProfile(const std::string& nickname, int32_t gamesWon, int32_t gamesPlayed, int32_t avatar) {
  const int32_t keys[KEY_SLOT_COUNT] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_CONTROL};
  const char* const keyNames[KEY_SLOT_COUNT] = {"Up", "Down", "Left", "Right", "Ctrl"};
  // Taken before CreateProfile appends, when the count is still the index of the new profile.
  const int32_t slot = gProfileStore.count;
  CreateProfile(nickname.c_str(), keys, keyNames, avatar);
  gProfileStore.profiles[slot].gamesWon = gamesWon;
  gProfileStore.profiles[slot].gamesPlayed = gamesPlayed;
  return slot;
}

void AddUserProfiles(int32_t count) {
  // Numbering starts at 1 on each call, so a second call repeats the names.
  for (int32_t i = 0; i < count; ++i) AddUserProfile("Hrac " + std::to_string(i + 1));
}

std::string KeyNameOf(int virtualKey) {
  // Zeroed, so a failed name query gives an empty string.
  char name[KEY_NAME_SIZE] = {};
  GetKeyNameTextA(static_cast<LONG>(platform_test::KeyMessageLParam(virtualKey, false)), name, KEY_NAME_SIZE);
  return name;
}

}  // namespace screens
