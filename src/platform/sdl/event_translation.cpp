// SDL events to window messages: keys, typed text, mouse, closing, minimising, restoring and the lost focus.
#include "platform/sdl/event_translation.h"

#include <map>
#include <string>

#include "platform/sdl/code_page_1250.h"
#include "platform/sdl/game_pads.h"
#include "platform/sdl/key_table.h"
#include "platform/sdl/message_queue.h"
#include "platform/sdl/offscreen_frame.h"
#include "platform/test_hooks.h"
#include "platform/sdl/window_registry.h"

namespace {

bool gIgnoreRealInput = false;

bool IsInputEvent(Uint32 type) {
  switch (type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return true;
    default:
      return false;
  }
}

// Keys held now, with the stroke their press sent, so the release names the same key even if the layout changed.
std::map<SDL_Scancode, platform::KeyStroke> gHeldKeys;

// The window an event belongs to; events SDL could not place go to the game window.
HWND__* TargetWindow(Uint32 sdlWindowId) {
  HWND__* window = platform::FindWindowBySdlId(sdlWindowId);
  return window != nullptr ? window : platform::GameWindow();
}

// Windows sends F10, Alt and keys pressed with Alt as system keys, except with Ctrl (Ctrl+Alt is AltGr).
UINT KeyMessage(int virtualKey, bool release, bool altHeld, bool ctrlHeld) {
  const bool system = !ctrlHeld && (altHeld || virtualKey == VK_MENU || virtualKey == VK_F10);
  if (release) return system ? WM_SYSKEYUP : WM_KEYUP;
  return system ? WM_SYSKEYDOWN : WM_KEYDOWN;
}

// The character TranslateMessage makes of a key SDL sends no text for.
WPARAM ControlCharacter(int virtualKey) {
  switch (virtualKey) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
      return static_cast<WPARAM>(virtualKey);
    default:
      return 0;
  }
}

void QueueKey(HWND__* window, const platform::KeyStroke& stroke, bool release, bool wasDown, Uint16 modifiers) {
  const bool altHeld = (modifiers & KMOD_ALT) != 0 || (stroke.virtualKey == VK_MENU && !release);
  const UINT message = KeyMessage(stroke.virtualKey, release, altHeld, (modifiers & KMOD_CTRL) != 0);
  const LPARAM lParam = platform::KeyLParam(stroke, release, wasDown, altHeld);
  platform::QueueMessage(window, message, static_cast<WPARAM>(stroke.virtualKey), lParam);
  const WPARAM character = ControlCharacter(stroke.virtualKey);
  if (message == WM_KEYDOWN && character != 0) platform::QueueMessage(window, WM_CHAR, character, lParam);
}

void TranslateKey(const SDL_KeyboardEvent& key) {
  HWND__* window = TargetWindow(key.windowID);
  if (window == nullptr) return;
  const SDL_Scancode scancode = key.keysym.scancode;
  const auto held = gHeldKeys.find(scancode);
  const bool wasDown = held != gHeldKeys.end();
  const std::optional<platform::KeyStroke> stroke =
      wasDown ? held->second : platform::KeyStrokeFor(scancode, key.keysym.sym, key.keysym.mod);
  if (!stroke) return;
  const bool release = key.type == SDL_KEYUP;
  if (release) {
    gHeldKeys.erase(scancode);
  } else {
    gHeldKeys[scancode] = *stroke;
  }
  QueueKey(window, *stroke, release, wasDown || key.repeat != 0, key.keysym.mod);
}

// Windows would have sent these releases to whichever window had the focus; keys must not stay down here.
void ReleaseHeldKeys(HWND__* window) {
  for (const auto& [scancode, stroke] : gHeldKeys) QueueKey(window, stroke, true, true, KMOD_NONE);
  gHeldKeys.clear();
}

void TranslateText(const SDL_TextInputEvent& text) {
  HWND__* window = TargetWindow(text.windowID);
  if (window == nullptr) return;
  for (const char byte : platform::Utf8ToCp1250(text.text)) {
    platform::QueueMessage(window, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(byte)),
                           platform::KEY_REPEAT_COUNT_ONE);
  }
}

// The pointer over the scaled picture, as the game would see it over a window of the picture's size.
LPARAM ClientPoint(const HWND__& window, Sint32 x, Sint32 y) {
  const POINT point = platform::PicturePointOfWindow(window, x, y);
  return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

void TranslateButton(const SDL_MouseButtonEvent& button) {
  HWND__* window = TargetWindow(button.windowID);
  if (window == nullptr) return;
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  UINT message = 0;
  if (button.button == SDL_BUTTON_LEFT) message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  if (button.button == SDL_BUTTON_RIGHT) message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
  if (message != 0) platform::QueueMessage(window, message, 0, ClientPoint(*window, button.x, button.y));
}

// The client area keeps the picture's size however the window is sized: the picture is scaled, not enlarged.
LPARAM ClientSize(const HWND__& window) {
  return MAKELPARAM(static_cast<WORD>(window.clientWidth), static_cast<WORD>(window.clientHeight));
}

void TranslateWindowEvent(const SDL_WindowEvent& event) {
  HWND__* window = TargetWindow(event.windowID);
  if (window == nullptr) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      platform::QueueMessage(window, WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      platform::QueueMessage(window, WM_SIZE, SIZE_MINIMIZED, 0);
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      platform::QueueMessage(window, WM_SIZE, SIZE_MAXIMIZED, ClientSize(*window));
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      platform::QueueMessage(window, WM_SIZE, SIZE_RESTORED, ClientSize(*window));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      ReleaseHeldKeys(window);
      platform::ReleasePadKeys(window);
      // Another test's window taking the shared display's focus is no player leaving the game.
      if (!gIgnoreRealInput) platform::QueueMessage(window, WM_KILLFOCUS, 0, 0);
      break;
    default:
      break;
  }
}

}  // namespace

namespace platform {

void TranslateSdlEvent(const SDL_Event& event) {
  if (gIgnoreRealInput && IsInputEvent(event.type)) return;
  if (IsPadEvent(event.type)) {
    TranslatePadEvent(event);
    return;
  }
  switch (event.type) {
    case SDL_QUIT:
      if (HWND__* window = GameWindow()) QueueMessage(window, WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event.key);
      break;
    case SDL_TEXTINPUT:
      TranslateText(event.text);
      break;
    case SDL_MOUSEMOTION:
      if (HWND__* window = TargetWindow(event.motion.windowID)) {
        QueueMessage(window, WM_MOUSEMOVE, 0, ClientPoint(*window, event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateButton(event.button);
      break;
    default:
      break;
  }
}

void ResetKeyTracking() { gHeldKeys.clear(); }

void IgnoreRealInput(bool ignore) { gIgnoreRealInput = ignore; }

}  // namespace platform

void platform_test::InjectWindowMouse(UINT message, int x, int y) {
  HWND__* window = platform::GameWindow();
  if (window == nullptr || window->sdlWindow == nullptr) return;
  SDL_Event event{};
  const Uint32 windowId = SDL_GetWindowID(window->sdlWindow);
  if (message == WM_MOUSEMOVE) {
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    const bool down = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
    event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = windowId;
    event.button.button = message == WM_RBUTTONDOWN || message == WM_RBUTTONUP ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  const bool ignoring = gIgnoreRealInput;
  gIgnoreRealInput = false;
  platform::TranslateSdlEvent(event);
  gIgnoreRealInput = ignoring;
}
