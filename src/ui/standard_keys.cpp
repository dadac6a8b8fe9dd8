// The standard layouts, their key names as the system gives them, and the search for one no player uses yet.
#include "ui/standard_keys.h"

#include <iterator>

#include "app/input_state.h"
#include "profiles/profile_store.h"
#include "ui/key_binding_panel.h"

namespace {

// A key as a key message describes it, so the system names it as it names a captured key.
struct StandardKey {
  int32_t code;
  uint32_t scanCode;
  bool extended;
};

constexpr uint32_t SCAN_CODE_SHIFT = 16;
constexpr uint32_t EXTENDED_BIT = 1u << 24;

// In KeySlot order: up, down, left, right, fire.
constexpr StandardKey STANDARD_LAYOUTS[][KEY_SLOT_COUNT] = {
    {{'W', 0x11, false}, {'S', 0x1F, false}, {'A', 0x1E, false}, {'D', 0x20, false}, {VK_LCONTROL, 0x1D, false}},
    {{VK_UP, 0x48, true}, {VK_DOWN, 0x50, true}, {VK_LEFT, 0x4B, true}, {VK_RIGHT, 0x4D, true},
     {VK_RCONTROL, 0x1D, true}},
};

bool AHumanUses(const int32_t keys[KEY_SLOT_COUNT]) {
  for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count; ++slot) {
    const Profile& profile = gProfileStore.profiles[slot];
    if (!profile.isComputer && SharesAKey(profile.keys, keys)) return true;
  }
  return false;
}

void WriteLayout(KeyBindingPanel& panel, const StandardKey (&layout)[KEY_SLOT_COUNT]) {
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
    const StandardKey& key = layout[slot];
    const uint32_t keyMessage = key.scanCode << SCAN_CODE_SHIFT | (key.extended ? EXTENDED_BIT : 0);
    char name[KEY_NAME_SIZE] = {};
    GetKeyNameTextA(static_cast<LONG>(keyMessage), name, KEY_NAME_SIZE);
    SetCaption(panel.keyFields[slot], name);
    panel.keyCodes[slot] = key.code;
  }
}

}  // namespace

bool SharesAKey(const int32_t a[KEY_SLOT_COUNT], const int32_t b[KEY_SLOT_COUNT]) {
  for (int32_t i = 0; i < KEY_SLOT_COUNT; ++i) {
    for (int32_t j = 0; j < KEY_SLOT_COUNT; ++j) {
      if (a[i] != 0 && KeyCodesOverlap(a[i], b[j])) return true;
    }
  }
  return false;
}

void FillFreeStandardLayout(KeyBindingPanel& panel) {
  for (const auto& layout : STANDARD_LAYOUTS) {
    int32_t codes[KEY_SLOT_COUNT];
    for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) codes[slot] = layout[slot].code;
    if (AHumanUses(codes)) continue;
    WriteLayout(panel, layout);
    return;
  }
}
