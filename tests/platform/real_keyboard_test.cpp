// Real key presses from the X server reach the game window as key and character messages, and a key held while the
// focus moves away is released.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform_fixture.h"
#include "x_tools.h"

namespace platform_testing {
namespace {

using RealKeyboardTest = PlatformTest;

// Pumps until the window has received a message of that kind.
std::vector<MSG> TakeMessagesUntil(HWND window, UINT last) {
  std::vector<MSG> messages;
  harness::WaitUntil([&] {
    for (const MSG& message : TakeMessages(window)) messages.push_back(message);
    for (const MSG& message : messages) {
      if (message.message == last) return true;
    }
    return false;
  });
  return messages;
}

std::vector<UINT> KeyboardMessages(const std::vector<MSG>& messages, std::vector<WPARAM>& codes) {
  std::vector<UINT> kinds;
  for (const MSG& message : messages) {
    if (message.message < WM_KEYDOWN || message.message > WM_SYSKEYUP) continue;
    kinds.push_back(message.message);
    codes.push_back(message.wParam);
  }
  return kinds;
}

TEST_F(RealKeyboardTest, TypedKeyGivesKeyDownCharacterAndKeyUp) {
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_SHOW);
  ASSERT_EQ(system(("xdotool key --window " + XWindowId(window) + " w").c_str()), 0);
  std::vector<WPARAM> codes;
  EXPECT_EQ(KeyboardMessages(TakeMessagesUntil(window, WM_KEYUP), codes),
            (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
  EXPECT_EQ(codes, (std::vector<WPARAM>{'W', 'w', 'W'}));
}

TEST_F(RealKeyboardTest, KeyHeldWhileTheFocusMovesToAnotherWindowIsReleased) {
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_SHOW);
  HWND other = CreateWindowExA(0, CLASS_NAME, "other", WS_CAPTION, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  ShowWindow(other, SW_SHOW);
  // One command, so nothing else on the display can move the focus in between.
  const std::string gameId = XWindowId(window);
  const std::string pressThenLeave = "xdotool windowfocus --sync " + gameId + " keydown --window " + gameId +
                                     " Up windowfocus --sync " + XWindowId(other);
  ASSERT_EQ(system(pressThenLeave.c_str()), 0);
  std::vector<WPARAM> codes;
  EXPECT_EQ(KeyboardMessages(TakeMessagesUntil(window, WM_KEYUP), codes), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
  SDL_Delay(50);
  EXPECT_EQ(KeyboardMessages(TakeMessages(window), codes), std::vector<UINT>{});
  EXPECT_EQ(codes, (std::vector<WPARAM>{VK_UP, VK_UP}));
  EXPECT_EQ(system("xdotool keyup Up"), 0);
}

}  // namespace
}  // namespace platform_testing
