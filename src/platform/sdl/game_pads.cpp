// Game controllers to key messages: slots in arrival order, a held-input mask per pad, and releases on the way out.
#include "platform/sdl/game_pads.h"

#include <array>
#include <optional>

#include "platform/sdl/message_queue.h"
#include "platform/sdl/pad_keys.h"
#include "platform/sdl/window_registry.h"

namespace {

// About 40 % of the stick's travel: a resting or lightly touched stick sends nothing.
constexpr Sint16 STICK_DEAD_ZONE = 13000;

using InputMask = uint8_t;  // one bit per PadInput

constexpr InputMask Bit(platform::PadInput input) { return static_cast<InputMask>(1u << static_cast<int>(input)); }

struct PadSlot {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
  InputMask buttons = 0;  // D-pad and face buttons
  InputMask stick = 0;    // the left stick's directions
  InputMask sent = 0;     // the keys the game was told are down
};

std::array<PadSlot, platform::PAD_COUNT> gSlots;

PadSlot* SlotOf(SDL_JoystickID id) {
  for (PadSlot& slot : gSlots) {
    if (slot.controller != nullptr && slot.id == id) return &slot;
  }
  return nullptr;
}

// The SDL button of each pad input, in PadInput order.
constexpr SDL_GameControllerButton PAD_BUTTONS[platform::PAD_INPUT_COUNT] = {
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
};

std::optional<platform::PadInput> InputOfButton(Uint8 button) {
  for (int input = 0; input < platform::PAD_INPUT_COUNT; ++input) {
    if (PAD_BUTTONS[input] == button) return static_cast<platform::PadInput>(input);
  }
  return std::nullopt;
}

// The two directions of one stick axis, and which of them the value gives.
InputMask StickDirections(Sint16 value, platform::PadInput negative, platform::PadInput positive) {
  if (value <= -STICK_DEAD_ZONE) return Bit(negative);
  if (value >= STICK_DEAD_ZONE) return Bit(positive);
  return 0;
}

// Tells the game window about every key whose state differs from what it was last told.
void SendChanges(PadSlot& slot, HWND__* window) {
  const InputMask held = slot.buttons | slot.stick;
  const InputMask changed = held ^ slot.sent;
  slot.sent = held;
  if (changed == 0 || window == nullptr) return;
  const int pad = static_cast<int>(&slot - gSlots.data());
  for (int input = 0; input < platform::PAD_INPUT_COUNT; ++input) {
    const InputMask bit = static_cast<InputMask>(1u << input);
    if ((changed & bit) == 0) continue;
    const bool release = (held & bit) == 0;
    const platform::KeyStroke stroke = platform::PadKeyStroke(pad, static_cast<platform::PadInput>(input));
    platform::QueueMessage(window, release ? WM_KEYUP : WM_KEYDOWN, static_cast<WPARAM>(stroke.virtualKey),
                           platform::KeyLParam(stroke, release, release, false));
  }
}

void ReleaseSlot(PadSlot& slot, HWND__* window) {
  slot.buttons = 0;
  slot.stick = 0;
  SendChanges(slot, window);
}

bool IsOpen(SDL_JoystickID id) { return SlotOf(id) != nullptr; }

// Gives free slots to attached controllers that have none, in SDL's device order, which is the order they arrived.
void TakeWaitingPads() {
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (!SDL_IsGameController(device) || IsOpen(SDL_JoystickGetDeviceInstanceID(device))) continue;
    PadSlot* free = nullptr;
    for (PadSlot& slot : gSlots) {
      if (slot.controller == nullptr) {
        free = &slot;
        break;
      }
    }
    if (free == nullptr) return;
    SDL_GameController* controller = SDL_GameControllerOpen(device);
    if (controller == nullptr) continue;
    *free = PadSlot{controller, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))};
  }
}

void RemovePad(SDL_JoystickID id) {
  PadSlot* slot = SlotOf(id);
  if (slot == nullptr) return;
  ReleaseSlot(*slot, platform::GameWindow());
  SDL_GameControllerClose(slot->controller);
  *slot = PadSlot{};
}

void TranslateButton(const SDL_ControllerButtonEvent& event) {
  PadSlot* slot = SlotOf(event.which);
  const std::optional<platform::PadInput> input = InputOfButton(event.button);
  if (slot == nullptr || !input) return;
  if (event.state == SDL_PRESSED) {
    slot->buttons |= Bit(*input);
  } else {
    slot->buttons &= static_cast<InputMask>(~Bit(*input));
  }
  SendChanges(*slot, platform::GameWindow());
}

void TranslateAxis(const SDL_ControllerAxisEvent& event) {
  PadSlot* slot = SlotOf(event.which);
  if (slot == nullptr) return;
  using platform::PadInput;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    slot->stick = (slot->stick & ~(Bit(PadInput::Left) | Bit(PadInput::Right))) |
                  StickDirections(event.value, PadInput::Left, PadInput::Right);
  } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    slot->stick = (slot->stick & ~(Bit(PadInput::Up) | Bit(PadInput::Down))) |
                  StickDirections(event.value, PadInput::Up, PadInput::Down);
  } else {
    return;
  }
  SendChanges(*slot, platform::GameWindow());
}

}  // namespace

namespace platform {

SDL_GameControllerButton ButtonOfPadInput(PadInput input) { return PAD_BUTTONS[static_cast<int>(input)]; }

void StartPads() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool IsPadEvent(Uint32 type) {
  switch (type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      return true;
    default:
      return false;
  }
}

void TranslatePadEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      TakeWaitingPads();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemovePad(event.cdevice.which);
      TakeWaitingPads();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      TranslateButton(event.cbutton);
      break;
    case SDL_CONTROLLERAXISMOTION:
      TranslateAxis(event.caxis);
      break;
    default:
      break;
  }
}

void ReleasePadKeys(HWND__* window) {
  for (PadSlot& slot : gSlots) ReleaseSlot(slot, window);
}

void ResetPads() {
  for (PadSlot& slot : gSlots) {
    if (slot.controller != nullptr) SDL_GameControllerClose(slot.controller);
    slot = PadSlot{};
  }
}

}  // namespace platform
