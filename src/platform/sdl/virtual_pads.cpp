// Virtual gamepads for the tests: SDL's virtual joysticks described as game controllers, so SDL maps them as it maps a
// real pad and sends the same events.
#include "platform/sdl/virtual_pads.h"

#include <SDL.h>

#include <vector>

#include "platform/sdl/game_pads.h"
#include "platform/sdl/sdl_video.h"
#include "platform/test_hooks.h"

namespace {

// The buttons in SDL's order up to the D-pad, so a virtual button's index is its SDL_GameControllerButton.
constexpr int VIRTUAL_BUTTONS = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
constexpr int VIRTUAL_AXES = 2;  // the left stick

std::vector<SDL_Joystick*> gPads;  // by id; null once unplugged

SDL_Joystick* PadOf(int pad) { return pad >= 0 && pad < static_cast<int>(gPads.size()) ? gPads[pad] : nullptr; }

// The test controls are the pad inputs, in the same order.
static_assert(static_cast<int>(platform_test::PadControl::Y) == static_cast<int>(platform::PadInput::Y));

SDL_GameControllerButton ButtonOf(platform_test::PadControl control) {
  return platform::ButtonOfPadInput(static_cast<platform::PadInput>(control));
}

void Unplug(SDL_Joystick*& joystick) {
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
  }
  SDL_JoystickClose(joystick);
  joystick = nullptr;
}

}  // namespace

namespace platform {

void UnplugVirtualPads() {
  for (SDL_Joystick*& joystick : gPads) {
    if (joystick != nullptr) Unplug(joystick);
  }
  gPads.clear();
}

}  // namespace platform

int platform_test::PlugPad() {
  if (!platform::EnsureVideo()) return -1;
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_VirtualJoystickDesc description{};
  description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  description.naxes = VIRTUAL_AXES;
  description.nbuttons = VIRTUAL_BUTTONS;
  description.button_mask = (1u << VIRTUAL_BUTTONS) - 1;
  description.axis_mask = (1u << SDL_CONTROLLER_AXIS_LEFTX) | (1u << SDL_CONTROLLER_AXIS_LEFTY);
  description.name = "Virtual pad";
  const int device = SDL_JoystickAttachVirtualEx(&description);
  if (device < 0) return -1;
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  if (joystick == nullptr) {
    SDL_JoystickDetachVirtual(device);
    return -1;
  }
  gPads.push_back(joystick);
  return static_cast<int>(gPads.size()) - 1;
}

void platform_test::SetPadControl(int pad, PadControl control, bool down) {
  if (SDL_Joystick* joystick = PadOf(pad)) {
    SDL_JoystickSetVirtualButton(joystick, ButtonOf(control), down ? SDL_PRESSED : SDL_RELEASED);
  }
}

void platform_test::MovePadStick(int pad, int16_t x, int16_t y) {
  if (SDL_Joystick* joystick = PadOf(pad)) {
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, y);
  }
}

void platform_test::UnplugPad(int pad) {
  if (pad >= 0 && pad < static_cast<int>(gPads.size()) && gPads[pad] != nullptr) Unplug(gPads[pad]);
}
