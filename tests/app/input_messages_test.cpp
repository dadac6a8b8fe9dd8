// What each keyboard, character and mouse message leaves in the input state, through the real window procedure.
#include <gtest/gtest.h>

#include <cstring>

#include "app/gl_window.h"
#include "app/input_state.h"
#include "harness/harness.h"

namespace {

// Sends messages to the window procedure, directly or through the harness, and reads gInputState
// straight afterwards. No frame runs in between, so nothing but the message handling and the calls
// made in a test can change the state.
class InputMessages : public harness::HeadlessTest {};

TEST_F(InputMessages, KeyMessagesFollowTheTable) {
  struct Case {
    const char* what;
    UINT message;
    WPARAM code;
    int32_t lastKeyAfter;
    bool downAfter;
  };
  // The rows run in order on one shared state. Code 255 sets the last key to 0 and does not leave
  // the earlier 'A' there. Code 0 also gives a last key of 0, so only its held flag shows that it
  // was stored. Space is never released, which the check after the loop relies on.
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
  // The expected name comes from the same system call with the same key data, so the test does not
  // depend on how the system spells or translates it.
  GetKeyNameTextA(static_cast<LONG>(platform_test::KeyMessageLParam(VK_F1, false)), expected, KEY_NAME_SIZE);
  harness::Key(VK_F1, true);
  EXPECT_STREQ(gInputState.keyName, expected);
}

TEST_F(InputMessages, ReleaseClearsTheLatchSoTheNextPressActsAgain) {
  harness::Key('W', true);
  EXPECT_TRUE(TakeKeyPress('W'));
  EXPECT_FALSE(TakeKeyPress('W')) << "a held key acts once";
  // Auto-repeat arrives as another key-down with no release before it. It must leave the latch
  // alone, or a held key would act again and again.
  harness::Key('W', true);  // auto-repeat
  EXPECT_FALSE(TakeKeyPress('W'));
  harness::Key('W', false);
  EXPECT_FALSE(gInputState.keyLatch['W']);
  harness::Key('W', true);
  EXPECT_TRUE(TakeKeyPress('W'));
}

// Left and right Ctrl and Shift: each press holds the shared code and its side's, and the key field captures the side.
TEST_F(InputMessages, CtrlAndShiftHoldTheirSideBesidesTheSharedCode) {
  struct Case {
    const char* what;
    WPARAM code;
    uint32_t scanCode;
    bool extended;
    int32_t side;
  };
  // The two Ctrl keys share a scan code and differ only in the extended flag; the two Shift keys
  // differ only in the scan code.
  const Case cases[] = {
      {"left Ctrl", VK_CONTROL, 0x1D, false, VK_LCONTROL},
      {"right Ctrl", VK_CONTROL, 0x1D, true, VK_RCONTROL},
      {"left Shift", VK_SHIFT, 0x2A, false, VK_LSHIFT},
      {"right Shift", VK_SHIFT, 0x36, false, VK_RSHIFT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Repeats the fixture's set-up so that a case does not begin with the keys and latches of the
    // one before.
    SetUp();
    // Bits 0..15 hold the repeat count, 16..23 the scan code and bit 24 the extended flag: right
    // Ctrl gives 0x011D0001. A release also sets bits 30 and 31, for a key that was down and is
    // now going up.
    const LPARAM press = static_cast<LPARAM>(1u | c.scanCode << 16 | (c.extended ? 1u << 24 : 0u));
    const LPARAM release = press | LPARAM{3} << 30;
    WndProc(nullptr, WM_KEYDOWN, c.code, press);
    EXPECT_TRUE(KeyIsDown(static_cast<int32_t>(c.code)));
    EXPECT_TRUE(KeyIsDown(c.side));
    EXPECT_EQ(gInputState.lastKey, c.side);
    EXPECT_TRUE(TakeKeyPress(c.side));
    EXPECT_TRUE(TakeKeyPress(static_cast<int32_t>(c.code))) << "each code has a latch of its own";
    WndProc(nullptr, WM_KEYUP, c.code, release);
    for (const int32_t code : {static_cast<int32_t>(c.code), c.side}) {
      EXPECT_FALSE(KeyIsDown(code)) << code;
      EXPECT_FALSE(KeyIsLatched(code)) << code;
    }
  }
}

TEST_F(InputMessages, ASidesCodeOverlapsOnlyItselfAndTheSharedCode) {
  struct Case {
    int32_t a;
    int32_t b;
    bool overlap;
  };
  // The shared code stands second in one Ctrl row and first in the other, so the order of the
  // arguments must not matter.
  const Case cases[] = {
      {'W', 'W', true},
      {'W', 'S', false},
      {VK_LCONTROL, VK_CONTROL, true},
      {VK_CONTROL, VK_RCONTROL, true},
      {VK_LCONTROL, VK_RCONTROL, false},
      {VK_RSHIFT, VK_SHIFT, true},
      {VK_LSHIFT, VK_CONTROL, false},
      {VK_LSHIFT, VK_RSHIFT, false},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyCodesOverlap(c.a, c.b), c.overlap) << c.a << " " << c.b;
}

TEST_F(InputMessages, CodesAbove255ReachNoState) {
  // Starting from 'Q' exposes a wrong clear as well as a wrong store, since an accepted release
  // would set the last key to 0. Both 256 and 0x1000 have a zero low byte, so a code cut to eight
  // bits would act as key 0 and also lose the 'Q'.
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
  // Above 127, so a character kept as a signed byte would come back as -31 instead of 225.
  harness::Char(0xE1);  // CP1250 a-acute
  EXPECT_EQ(gInputState.lastChar, 0xE1);
}

TEST_F(InputMessages, MousePositionIsTheUnsignedLowAndHighWord) {
  harness::Mouse(WM_MOUSEMOVE, 320, 200);
  EXPECT_EQ(gInputState.mouse.x, 320);
  EXPECT_EQ(gInputState.mouse.y, 200);
  // A pointer dragged off the left/top edge reports "negative" words; they stay large and positive.
  WndProc(nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(0xFFFF, 0x8000));
  // Taken as signed 16-bit words, these would be -1 and -32768.
  EXPECT_EQ(gInputState.mouse.x, 65535);
  EXPECT_EQ(gInputState.mouse.y, 32768);
}

TEST_F(InputMessages, ButtonMessagesSetFlagsClearLatchesAndMoveThePointer) {
  MouseState& mouse = gInputState.mouse;
  harness::Mouse(WM_LBUTTONDOWN, 10, 20);
  EXPECT_TRUE(mouse.leftDown);
  EXPECT_EQ(mouse.x, 10);
  // The latches are set by hand, as no update runs here to take the press. Without that, the
  // checks after each release would pass even if the release cleared nothing.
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
    // The last two arguments are a size for the box but the far corner for the rectangle, so (21,
    // 20) lies in the box only.
    EXPECT_EQ(MouseInBox(10, 10, 20, 20), c.inBox) << c.x << "," << c.y;
    EXPECT_EQ(MouseInRect(10, 10, 20, 20), c.inRect) << c.x << "," << c.y;
  }
}

TEST_F(InputMessages, ResetInputKeepsPositionAndLastKeys) {
  harness::Mouse(WM_LBUTTONDOWN, 5, 6);
  harness::Key('K', true);
  harness::Char('k');
  // Latched directly, so that ResetInput has a latch to clear.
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
