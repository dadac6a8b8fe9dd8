// Gamepads as keys, with virtual pads on a private X server (so no other test's window takes the focus): which key
// each control sends, the stick's dead zone, the slots in arrival order, and the releases when a pad or the focus goes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <vector>

#include "harness/own_display.h"
#include "platform/sdl/key_table.h"
#include "platform/test_hooks.h"
#include "platform/sdl/window_registry.h"

namespace platform_testing {
namespace {

using platform_test::PadControl;

// Drives virtual pads and checks the key messages that reach the window's queue. A test plugs pads
// with Plug, changes controls or sticks through the test hooks, and then calls Keys, which pumps
// the queue and returns what arrived since the last call. Changes made between two calls of Keys
// are therefore checked together, and each call also clears the way for the next step. An expected
// list must match in full, so an extra or missing key fails the test.
constexpr int PAD1_UP = 0x88, PAD1_DOWN = 0x89, PAD1_LEFT = 0x8A, PAD1_RIGHT = 0x8B;
constexpr int PAD1_A = 0x8C, PAD1_B = 0x8D, PAD1_X = 0x8E, PAD1_Y = 0x8F;
// The second pad's codes lie 0x0F above the first's: 0x88 + 0x0F = 0x97 for Up and 0x8C + 0x0F =
// 0x9B for A.
constexpr int PAD2_UP = 0x97, PAD2_A = 0x9B;

// The defaulted comparison goes by message and then by code. WM_KEYDOWN is smaller than WM_KEYUP,
// so sorting puts downs before ups. It also supplies the equality that EXPECT_EQ needs.
struct Key {
  UINT message;
  WPARAM code;
  auto operator<=>(const Key&) const = default;
};

// Used by gtest to print a list that does not match; the codes come out in hex, like the constants
// above.
std::ostream& operator<<(std::ostream& out, const Key& key) {
  return out << (key.message == WM_KEYDOWN ? "down " : key.message == WM_KEYUP ? "up " : "other ") << std::hex
             << key.code;
}

// The tests take messages straight from the queue and never dispatch them, so the window has
// nothing to do.
LRESULT CALLBACK IgnoringWindowProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

class GamePadTest : public testing::Test {
 protected:
  void SetUp() override {
    // The display has to run before a window can open on it. A failed ASSERT here keeps the test
    // body from running.
    ASSERT_TRUE(display_.Running()) << display_.Problem();
    WNDCLASSEXA windowClass{};
    windowClass.lpfnWndProc = IgnoringWindowProc;
    windowClass.lpszClassName = "PadTestClass";
    RegisterClassExA(&windowClass);
    window_ = CreateWindowExA(0, "PadTestClass", "pads", WS_CAPTION, CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
  }

  // The key messages that arrived since the last call, downs before ups, each by code (SDL reports the controls of one
  // update in an order of its own); their lParams must name a pad key.
  std::vector<Key> Keys() {
    std::vector<Key> keys;
    MSG message;
    // The null window takes messages of every kind, so those that are not keys are removed and
    // dropped too.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) continue;
      keys.push_back({message.message, message.wParam});
      char name[12] = {};
      GetKeyNameTextA(static_cast<LONG>(message.lParam), name, sizeof name);
      // Searching backwards from position 0 can match at the start alone, so this is a test for
      // the prefix "Pad".
      EXPECT_EQ(std::string(name).rfind("Pad", 0), 0u) << "named " << name;
      const bool released = (message.lParam & platform::KEY_RELEASE_BIT) != 0;
      EXPECT_EQ(released, message.message == WM_KEYUP);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  // Draining the queue after each pad settles its arrival before the next is plugged in, so pads
  // arrive in the order of the calls.
  int Plug() {
    const int pad = platform_test::PlugPad();
    EXPECT_GE(pad, 0);
    Keys();  // lets the pad arrive
    return pad;
  }

  harness::OwnDisplay display_{640, 480};
  HWND window_ = nullptr;
};

TEST_F(GamePadTest, EachControlSendsItsOwnKeyDownAndUp) {
  const int pad = Plug();
  const std::pair<PadControl, int> controls[] = {
      {PadControl::Up, PAD1_UP}, {PadControl::Down, PAD1_DOWN}, {PadControl::Left, PAD1_LEFT},
      {PadControl::Right, PAD1_RIGHT}, {PadControl::A, PAD1_A}, {PadControl::B, PAD1_B},
      {PadControl::X, PAD1_X}, {PadControl::Y, PAD1_Y},
  };
  // Each press is drained before its release, so each list holds exactly one message.
  for (const auto& [control, code] : controls) {
    platform_test::SetPadControl(pad, control, true);
    EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYDOWN, static_cast<WPARAM>(code)}}));
    platform_test::SetPadControl(pad, control, false);
    EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYUP, static_cast<WPARAM>(code)}}));
  }
}

TEST_F(GamePadTest, TheStickHasADeadZoneAndSharesItsDirectionsWithTheDpad) {
  const int pad = Plug();
  // 9000 is inside the dead zone on both axes. In the next move 20000 on x is past it while y
  // stays inside, so Right alone goes down.
  platform_test::MovePadStick(pad, 9000, -9000);
  EXPECT_EQ(Keys(), std::vector<Key>{}) << "inside the dead zone";
  platform_test::MovePadStick(pad, 20000, -9000);
  EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYDOWN, PAD1_RIGHT}}));
  platform_test::SetPadControl(pad, PadControl::Right, true);
  EXPECT_EQ(Keys(), std::vector<Key>{}) << "Right is down already";
  // The stick leaves Right and goes fully down; positive y is down. Right stays held by the D-pad,
  // so no release is sent for it.
  platform_test::MovePadStick(pad, 0, 32767);
  EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYDOWN, PAD1_DOWN}})) << "the D-pad still holds Right";
  // Both changes are read by one call of Keys: Right has lost its last holder, Down is left by the
  // stick, and Left is newly pressed.
  platform_test::SetPadControl(pad, PadControl::Right, false);
  platform_test::MovePadStick(pad, -32768, 0);
  EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYDOWN, PAD1_LEFT}, {WM_KEYUP, PAD1_DOWN}, {WM_KEYUP, PAD1_RIGHT}}));
}

TEST_F(GamePadTest, PadsTakeTheSlotsInArrivalOrderAndAThirdWaitsForAFreeOne) {
  const int first = Plug();
  const int second = Plug();
  const int third = Plug();
  // The third pad has no slot yet, so its A sends nothing.
  for (const int pad : {first, second, third}) platform_test::SetPadControl(pad, PadControl::A, true);
  EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYDOWN, PAD1_A}, {WM_KEYDOWN, PAD2_A}}));
  // The release comes from the unplugging, as A was still held. The third pad takes over the slot,
  // but the A it already holds sends no new key down.
  platform_test::UnplugPad(first);
  EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYUP, PAD1_A}}));
  platform_test::SetPadControl(third, PadControl::Up, true);
  EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYDOWN, PAD1_UP}})) << "the third pad is the first now";
  // The second pad keeps its own slot and does not move up.
  platform_test::SetPadControl(second, PadControl::Up, true);
  EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYDOWN, PAD2_UP}}));
}

TEST_F(GamePadTest, UnpluggingAPadOrLosingTheFocusReleasesTheKeysItHolds) {
  const int first = Plug();
  const int second = Plug();
  platform_test::SetPadControl(first, PadControl::A, true);
  platform_test::MovePadStick(first, 0, -32768);
  platform_test::SetPadControl(second, PadControl::A, true);
  EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYDOWN, PAD1_UP}, {WM_KEYDOWN, PAD1_A}, {WM_KEYDOWN, PAD2_A}}));
  platform_test::UnplugPad(first);
  EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYUP, PAD1_UP}, {WM_KEYUP, PAD1_A}}));

  // The focus loss is pushed as an SDL event and carries the window's SDL id, which ties it to the
  // test's window. The second pad is still plugged in with A held, yet its key is released.
  SDL_Event focusLost{};
  focusLost.window.type = SDL_WINDOWEVENT;
  focusLost.window.windowID = SDL_GetWindowID(platform::FindWindow(window_)->sdlWindow);
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focusLost);
  EXPECT_EQ(Keys(), (std::vector<Key>{{WM_KEYUP, PAD2_A}}));
}

}  // namespace
}  // namespace platform_testing
