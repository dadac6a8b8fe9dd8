// SDL events in, window messages out: keys with their characters, typed text, the mouse, focus loss and the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/window_registry.h"
#include "platform_fixture.h"

namespace platform_testing {
namespace {

// In the lParam of a key message, bit 30 says that the key was already down before the message and
// bit 31 that it is being released.
constexpr uint32_t WAS_DOWN_BIT = 1u << 30;
constexpr uint32_t RELEASE_BIT = 1u << 31;

// The part of a MSG that the tests compare as whole sequences. It leaves out lParam, which they
// check separately where it matters.
struct Message {
  UINT message;
  WPARAM wParam;
  bool operator==(const Message&) const = default;
};

std::vector<Message> Kinds(const std::vector<MSG>& messages) {
  std::vector<Message> kinds;
  for (const MSG& message : messages) kinds.push_back({message.message, message.wParam});
  return kinds;
}

// Each test pushes hand-made SDL events aimed at one window and reads with TakeMessages what they
// were translated into. The push helpers only queue events, so several can be lined up before the
// first read.
class MessageTranslationTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    window_ = CreateTestWindow();
    ASSERT_NE(window_, nullptr);
    // SDL events name their window by SDL's own id, not by the HWND, so the id is looked up once
    // through the registry.
    sdlWindowId_ = SDL_GetWindowID(platform::FindWindow(window_)->sdlWindow);
    // Discards what creating the window may have queued; the tests compare complete message lists
    // and would fail on leftovers.
    TakeMessages(window_);
  }

  // A pushed event does not change SDL's own keyboard state, so a test must pass the held
  // modifiers with every key, even after pushing the press of Alt or Ctrl itself.
  void PushKey(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers = KMOD_NONE,
               bool repeat = false) {
    SDL_Event event{};
    event.key.type = type;
    event.key.windowID = sdlWindowId_;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
  }

  void PushText(const char* utf8) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.windowID = sdlWindowId_;
    // The event starts zeroed and the last byte is never written, so the text stays terminated
    // even when a long string is cut to fit.
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
  }

  // The event's data fields stay 0, so no window size can be learned from it.
  void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.windowID = sdlWindowId_;
    event.window.event = id;
    SDL_PushEvent(&event);
  }

  void PushMouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    // Motion and button events are different members of the SDL_Event union with different
    // layouts, so each is filled in its own field order. The button's state field is 0 for presses
    // too: the event type alone tells a press from a release.
    if (type == SDL_MOUSEMOTION) {
      event.motion = {type, 0, sdlWindowId_, 0, 0, x, y, 0, 0};
    } else {
      event.button = {type, 0, sdlWindowId_, 0, button, 0, 1, 0, x, y};
    }
    SDL_PushEvent(&event);
  }

  HWND window_ = nullptr;
  Uint32 sdlWindowId_ = 0;
};

// Backspace, Tab, Enter and Escape give 8, 9, 13 and 27 right after each WM_KEYDOWN, and nothing
// after a WM_KEYUP. W gives no WM_CHAR here, because the characters of printable keys come from
// SDL's text events.
TEST_F(MessageTranslationTest, ControlKeysSendTheirCharacterAfterEveryKeyDownRepeatsIncluded) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, true);
  PushKey(SDL_KEYUP, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_TAB, SDLK_TAB);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w);
  const std::vector<MSG> messages = TakeMessages(window_);
  const std::vector<Message> expected = {
      {WM_KEYDOWN, VK_BACK},   {WM_CHAR, 8},        {WM_KEYDOWN, VK_BACK}, {WM_CHAR, 8},
      {WM_KEYUP, VK_BACK},     {WM_KEYDOWN, VK_TAB}, {WM_CHAR, 9},          {WM_KEYDOWN, VK_RETURN},
      {WM_CHAR, 13},           {WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 13},      {WM_KEYDOWN, VK_ESCAPE},
      {WM_CHAR, 27},           {WM_KEYDOWN, 'W'},
  };
  ASSERT_EQ(Kinds(messages), expected);
  // Cutting lParam to 32 unsigned bits lets bit 31 be tested without sign extension getting in the
  // way.
  const auto bits = [&messages](size_t i) { return static_cast<uint32_t>(messages[i].lParam); };
  EXPECT_EQ(bits(0) & WAS_DOWN_BIT, 0u);
  EXPECT_NE(bits(2) & WAS_DOWN_BIT, 0u);  // the auto-repeat
  EXPECT_NE(bits(4) & RELEASE_BIT, 0u);
  // Both Enter keys arrive as VK_RETURN, and only lParam tells them apart. Message 9 is the
  // keypad's, and its key name proves that the scan code and extended flag are right.
  char name[16];
  GetKeyNameTextA(static_cast<LONG>(messages[9].lParam), name, sizeof(name));
  EXPECT_STREQ(name, "Num Enter");
  // Ties the test helper to the real translation: a first press of W must carry the same lParam
  // that KeyMessageLParam builds for injected keys.
  EXPECT_EQ(messages[13].lParam, platform_test::KeyMessageLParam('W', false));
}

TEST_F(MessageTranslationTest, TypedTextArrivesAsCodePage1250CharactersAndUnknownOnesAreDropped) {
  PushText("w\xC3\xA1\xC4\x8D\xE2\x82\xAC\xF0\x9F\x98\x80\xC5\xBE");  // w á č € 😀 ž
  // One text event gives one WM_CHAR per character, not per UTF-8 byte: the two bytes C4 8D become
  // the single code E8. The emoji has no code in the page and leaves no substitute, and the letter
  // after it still arrives.
  const std::vector<Message> expected = {{WM_CHAR, 'w'}, {WM_CHAR, 0xE1}, {WM_CHAR, 0xE8}, {WM_CHAR, 0x80},
                                         {WM_CHAR, 0x9E}};
  EXPECT_EQ(Kinds(TakeMessages(window_)), expected);
}

TEST_F(MessageTranslationTest, AltCombinationsAndF10AreSystemKeysUnlessCtrlIsHeld) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_X, SDLK_x, KMOD_LALT);
  PushKey(SDL_KEYUP, SDL_SCANCODE_X, SDLK_x, KMOD_LALT);
  // The modifiers no longer include Alt when Alt itself goes up, yet its release must still be a
  // system key.
  PushKey(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_F10, SDLK_F10);
  // With Ctrl held as well, Alt no longer makes X a system key, so this is a plain WM_KEYDOWN.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_X, SDLK_x, KMOD_LALT | KMOD_LCTRL);
  // Unlike Enter alone, Alt+Enter is followed by no WM_CHAR.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
  const std::vector<Message> expected = {
      {WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'X'}, {WM_SYSKEYUP, 'X'},      {WM_SYSKEYUP, VK_MENU},
      {WM_SYSKEYDOWN, VK_F10},  {WM_KEYDOWN, 'X'},    {WM_SYSKEYDOWN, VK_RETURN},
  };
  EXPECT_EQ(Kinds(TakeMessages(window_)), expected);
}

TEST_F(MessageTranslationTest, AltF4ClosesTheWindowThroughTheDefaultProcedure) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT);
  // The close does not come from the queue directly: it appears only once the Alt+F4 key message
  // is dispatched and gets its default handling.
  for (const MSG& message : TakeMessages(window_)) DispatchMessageA(&message);
  ASSERT_FALSE(DispatchedMessages().empty());
  EXPECT_EQ(DispatchedMessages().back().message, WM_CLOSE);
}

TEST_F(MessageTranslationTest, MouseMessagesCarryClientCoordinates) {
  PushMouse(SDL_MOUSEMOTION, 0, 100, 200);
  PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 11, 21);
  PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0);  // the game has no message for it
  PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 639, 479);
  PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0);
  const std::vector<MSG> messages = TakeMessages(window_);
  // Six events give five messages, since the middle button sends none.
  ASSERT_EQ(messages.size(), 5u);
  // MAKELPARAM puts x in the low 16 bits and y in the high ones, so (10, 20) is 20 * 65536 + 10 =
  // 1310730.
  const std::pair<UINT, LPARAM> expected[] = {
      {WM_MOUSEMOVE, MAKELPARAM(100, 200)},  {WM_LBUTTONDOWN, MAKELPARAM(10, 20)}, {WM_LBUTTONUP, MAKELPARAM(11, 21)},
      {WM_RBUTTONDOWN, MAKELPARAM(639, 479)}, {WM_RBUTTONUP, MAKELPARAM(0, 0)},
  };
  for (size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(messages[i].message, expected[i].first) << i;
    EXPECT_EQ(messages[i].lParam, expected[i].second) << i;
  }
}

TEST_F(MessageTranslationTest, LosingTheFocusReleasesEveryHeldKeyOnceAndSaysSo) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_RCTRL);
  PushKey(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a, KMOD_RCTRL);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  std::vector<MSG> messages = TakeMessages(window_);
  // Three presses and one release make four messages, the first focus loss adds two releases, and
  // each of the two losses adds a WM_KILLFOCUS: eight in all. A was already up and must not be
  // released again, and the second loss finds no key held.
  ASSERT_EQ(messages.size(), 8u);
  std::vector<MSG> releaseMessages(messages.begin() + 4, messages.begin() + 6);
  const std::vector<Message> released = Kinds(releaseMessages);
  // The order in which the held keys are released is left open, so both orders pass.
  EXPECT_TRUE((released == std::vector<Message>{{WM_KEYUP, 'W'}, {WM_KEYUP, VK_CONTROL}}) ||
              (released == std::vector<Message>{{WM_KEYUP, VK_CONTROL}, {WM_KEYUP, 'W'}}));
  for (const MSG& release : releaseMessages) {
    // Bit 24 marks an extended key. VK_CONTROL stands for either Ctrl, so the release must carry
    // this bit to say that it was the right one.
    EXPECT_EQ(release.lParam, platform_test::KeyMessageLParam(static_cast<int>(release.wParam), true) |
                                  (release.wParam == VK_CONTROL ? LPARAM{1} << 24 : 0));
  }
  // Each loss after the keys it released, so the game pauses with nothing held.
  EXPECT_EQ(Kinds({messages.begin() + 6, messages.end()}), (std::vector<Message>{{WM_KILLFOCUS, 0}, {WM_KILLFOCUS, 0}}));
}

TEST_F(MessageTranslationTest, WindowEventsBecomeCloseAndSizeMessages) {
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  // SDL_QUIT names no window, yet it must reach this one as a WM_CLOSE, just like the window's own
  // close event.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const std::vector<MSG> messages = TakeMessages(window_);
  const std::vector<Message> expected = {
      {WM_CLOSE, 0}, {WM_SIZE, SIZE_MINIMIZED}, {WM_SIZE, SIZE_RESTORED}, {WM_CLOSE, 0}};
  ASSERT_EQ(Kinds(messages), expected);
  // The restore event carried no size, so the client size in lParam has to come from elsewhere
  // than the event.
  EXPECT_EQ(messages[2].lParam, MAKELPARAM(CLIENT_WIDTH, CLIENT_HEIGHT));
}

TEST_F(MessageTranslationTest, KeysWithoutAVirtualKeyCodeSendNothing) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_F13, SDLK_F13);
  // The last scancode SDL allows for and, below, SDL_SCANCODE_UNKNOWN, which is 0, try both ends
  // of the scancode range.
  PushKey(SDL_KEYDOWN, static_cast<SDL_Scancode>(SDL_NUM_SCANCODES - 1), SDLK_UNKNOWN);
  PushKey(SDL_KEYUP, SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN);
  EXPECT_TRUE(TakeMessages(window_).empty());
}

}  // namespace
}  // namespace platform_testing
