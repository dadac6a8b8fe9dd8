// The two pads' key codes and names.
#include "platform/sdl/pad_keys.h"

namespace {

// Each fits the game's 12-byte key-name buffer.
constexpr const char* PAD_KEY_NAMES[platform::PAD_COUNT][platform::PAD_INPUT_COUNT] = {
    {"Pad1 Up", "Pad1 Down", "Pad1 Left", "Pad1 Right", "Pad1 A", "Pad1 B", "Pad1 X", "Pad1 Y"},
    {"Pad2 Up", "Pad2 Down", "Pad2 Left", "Pad2 Right", "Pad2 A", "Pad2 B", "Pad2 X", "Pad2 Y"},
};

struct PadKey {
  int pad;
  int input;
};

// The two ranges, 0x88 to 0x8F and 0x97 to 0x9E, don't overlap, so at most one pad matches. For
// 0x99, pad 0 gives 17, out of range, then pad 1 gives 2, its Left.
std::optional<PadKey> PadKeyOf(int virtualKey) {
  for (int pad = 0; pad < platform::PAD_COUNT; ++pad) {
    const int input = virtualKey - platform::PAD_FIRST_KEY[pad];
    if (input >= 0 && input < platform::PAD_INPUT_COUNT) return PadKey{pad, input};
  }
  return std::nullopt;
}

}  // namespace

namespace platform {

KeyStroke PadKeyStroke(int pad, PadInput input) {
  const int virtualKey = PAD_FIRST_KEY[pad] + static_cast<int>(input);
  // The highest code is 0x9E, so the narrowing to a byte loses nothing.
  return {virtualKey, static_cast<uint8_t>(virtualKey), false};
}

std::optional<KeyStroke> PadKeyStrokeForVirtualKey(int virtualKey) {
  const std::optional<PadKey> key = PadKeyOf(virtualKey);
  if (!key) return std::nullopt;
  return PadKeyStroke(key->pad, static_cast<PadInput>(key->input));
}

const char* PadKeyName(uint8_t scanCode, bool extended) {
  // The scan code can be looked up as a virtual key because PadKeyStroke puts the same number in
  // both.
  const std::optional<PadKey> key = PadKeyOf(scanCode);
  if (extended || !key) return nullptr;
  return PAD_KEY_NAMES[key->pad][key->input];
}

}  // namespace platform
