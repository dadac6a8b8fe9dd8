// What each keyboard, character and mouse message leaves in the input state, through the real window procedure.
#include <gtest/gtest.h>

#include <cstring>

#include "app/gl_window.h"
#include "app/input_state.h"
#include "harness/harness.h"

namespace {

class InputMessages : public harness::HeadlessTest {};

TEST_F(InputMessages, KeyMessagesFollowTheTable) {
  struct Case {
    const char* what;
    UINT message;
    WPARAM code;
    int32_t lastKeyAfter;
    bool downAfter;
  };
  const Case cases[] = {
      {"press A", WM_KEYDOWN, 'A', 'A', true},
      {"code 255 is held but never the last key", WM_KEYDOWN, 255, 0, true},
      {"press Space", WM_KEYDOWN, VK_SPACE, VK_SPACE, true},
      {"any release clears the last key", WM_KEYUP, 'A', 0, false},
      {"code 0 is stored like any other", WM_KEYDOWN, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::Key(static_cast<int>(c.code), c.message == WM_KEYDOWN);
    EXPECT_EQ(gInputState.lastKey, c.lastKeyAfter);
    EXPECT_EQ(gInputState.keyDown[c.code], c.downAfter);
  }
  EXPECT_TRUE(gInputState.keyDown[VK_SPACE]) << "a release touches only its own key";
}

TEST_F(InputMessages, KeyDownStoresTheSystemsKeyName) {
  char expected[KEY_NAME_SIZE] = {};
  GetKeyNameTextA(static_cast<LONG>(platform_test::KeyMessageLParam(VK_F1, false)), expected, KEY_NAME_SIZE);
  harness::Key(VK_F1, true);
  EXPECT_STREQ(gInputState.keyName, expected);
}

TEST_F(InputMessages, ReleaseClearsTheLatchSoTheNextPressActsAgain) {
  harness::Key('W', true);
  EXPECT_TRUE(TakeKeyPress('W'));
  EXPECT_FALSE(TakeKeyPress('W')) << "a held key acts once";
  harness::Key('W', true);  // auto-repeat
  EXPECT_FALSE(TakeKeyPress('W'));
  harness::Key('W', false);
  EXPECT_FALSE(gInputState.keyLatch['W']);
  harness::Key('W', true);
  EXPECT_TRUE(TakeKeyPress('W'));
}

TEST_F(InputMessages, CodesAbove255ReachNoState) {
  gInputState.lastKey = 'Q';
  const InputState before = gInputState;
  for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
    WndProc(nullptr, message, 256, 0);
    WndProc(nullptr, message, 0x1000, 0);
  }
  WndProc(nullptr, WM_CHAR, 256, 0);
  EXPECT_EQ(gInputState.lastKey, 'Q');
  EXPECT_EQ(gInputState.lastChar, before.lastChar);
  EXPECT_EQ(0, std::memcmp(gInputState.keyDown, before.keyDown, sizeof before.keyDown));
}

TEST_F(InputMessages, CharacterMessagesStoreTheLastCharacter) {
  harness::Char('x');
  EXPECT_EQ(gInputState.lastChar, 'x');
  harness::Char(0xE1);  // CP1250 a-acute
  EXPECT_EQ(gInputState.lastChar, 0xE1);
}

TEST_F(InputMessages, MousePositionIsTheUnsignedLowAndHighWord) {
  harness::Mouse(WM_MOUSEMOVE, 320, 200);
  EXPECT_EQ(gInputState.mouse.x, 320);
  EXPECT_EQ(gInputState.mouse.y, 200);
  // A pointer dragged off the left/top edge reports "negative" words; they stay large and positive.
  WndProc(nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(0xFFFF, 0x8000));
  EXPECT_EQ(gInputState.mouse.x, 65535);
  EXPECT_EQ(gInputState.mouse.y, 32768);
}

TEST_F(InputMessages, ButtonMessagesSetFlagsClearLatchesAndMoveThePointer) {
  MouseState& mouse = gInputState.mouse;
  harness::Mouse(WM_LBUTTONDOWN, 10, 20);
  EXPECT_TRUE(mouse.leftDown);
  EXPECT_EQ(mouse.x, 10);
  mouse.leftLatch = true;
  harness::Mouse(WM_RBUTTONDOWN, 30, 40);
  EXPECT_TRUE(mouse.rightDown);
  mouse.rightLatch = true;
  EXPECT_EQ(mouse.y, 40);
  harness::Mouse(WM_LBUTTONUP, 50, 60);
  EXPECT_FALSE(mouse.leftDown);
  EXPECT_FALSE(mouse.leftLatch);
  EXPECT_TRUE(mouse.rightDown) << "each button has its own flags";
  harness::Mouse(WM_RBUTTONUP, 70, 80);
  EXPECT_FALSE(mouse.rightDown);
  EXPECT_FALSE(mouse.rightLatch);
  EXPECT_EQ(mouse.x, 70);
  EXPECT_EQ(mouse.y, 80);
}

TEST_F(InputMessages, BoxAndRectIncludeTheirEdges) {
  struct Case {
    int32_t x, y;
    bool inBox, inRect;
  };
  // MouseInBox(10, 10, 20, 20) spans 10..30, MouseInRect(10, 10, 20, 20) spans 10..20.
  const Case cases[] = {{30, 30, true, false}, {31, 30, false, false}, {20, 20, true, true},
                        {21, 20, true, false}, {10, 10, true, true},   {9, 10, false, false}};
  for (const Case& c : cases) {
    harness::Mouse(WM_MOUSEMOVE, c.x, c.y);
    EXPECT_EQ(MouseInBox(10, 10, 20, 20), c.inBox) << c.x << "," << c.y;
    EXPECT_EQ(MouseInRect(10, 10, 20, 20), c.inRect) << c.x << "," << c.y;
  }
}

TEST_F(InputMessages, ResetInputKeepsPositionAndLastKeys) {
  harness::Mouse(WM_LBUTTONDOWN, 5, 6);
  harness::Key('K', true);
  harness::Char('k');
  LatchKey('K');
  ResetInput();
  EXPECT_FALSE(gInputState.keyDown['K']);
  EXPECT_FALSE(gInputState.keyLatch['K']);
  EXPECT_FALSE(gInputState.mouse.leftDown);
  EXPECT_EQ(gInputState.mouse.x, 5);
  EXPECT_EQ(gInputState.lastKey, 'K');
  EXPECT_EQ(gInputState.lastChar, 'k');
}

}  // namespace
