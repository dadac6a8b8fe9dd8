// The queue: one message per PeekMessageA in arrival order, filtered by window, and WaitMessage's wake-up.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform_fixture.h"

namespace platform_testing {
namespace {

constexpr UINT TOGGLE_DISPLAY = WM_USER + 1;

using MessageQueueTest = PlatformTest;

// The thread message is posted between messages for the window, so reading the window's three
// proves that the filter steps over it and keeps the arrival order of the rest.
TEST_F(MessageQueueTest, PostedAndInjectedMessagesComeOutInOrderForTheirWindowOnly) {
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(PostMessageA(window, TOGGLE_DISPLAY, 0, 0));
  EXPECT_TRUE(PostMessageA(nullptr, WM_USER + 2, 0, 0));  // a thread message
  platform_test::InjectMessage(WM_KEYDOWN, VK_F1, platform_test::KeyMessageLParam(VK_F1, false));
  EXPECT_TRUE(PostMessageA(window, WM_QUIT, 0, 0));

  MSG peeked;
  // PM_NOREMOVE leaves the message queued, so the same one must come out again as the first of the
  // three.
  ASSERT_TRUE(PeekMessageA(&peeked, window, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(peeked.message, TOGGLE_DISPLAY);
  const std::vector<MSG> forWindow = TakeMessages(window);
  ASSERT_EQ(forWindow.size(), 3u);
  EXPECT_EQ(forWindow[0].message, TOGGLE_DISPLAY);
  EXPECT_EQ(forWindow[1].message, WM_KEYDOWN);
  EXPECT_EQ(forWindow[1].wParam, static_cast<WPARAM>(VK_F1));
  EXPECT_EQ(forWindow[2].message, WM_QUIT);
  for (const MSG& message : forWindow) EXPECT_EQ(message.hwnd, window);

  // A null window does not filter, and the window's own messages are gone by now, so exactly the
  // thread message is left.
  const std::vector<MSG> rest = TakeMessages(nullptr);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].message, WM_USER + 2u);
  EXPECT_EQ(rest[0].hwnd, nullptr);
}

TEST_F(MessageQueueTest, MessagesInjectedBeforeTheWindowExistsWaitForIt) {
  platform_test::InjectMessage(WM_CHAR, 'a', 1);
  // Even an unfiltered read does not show the character while there is no window to receive it.
  EXPECT_TRUE(TakeMessages(nullptr).empty());
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);
  const std::vector<MSG> messages = TakeMessages(window);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].wParam, static_cast<WPARAM>('a'));
}

TEST_F(MessageQueueTest, DestroyingAWindowDropsItsMessagesAndItsHandleGoesStale) {
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_QUIT, 0, 0);
  EXPECT_TRUE(DestroyWindow(window));
  // This read is unfiltered, so a WM_QUIT still queued for the dead window would show up here.
  EXPECT_TRUE(TakeMessages(nullptr).empty());
  EXPECT_FALSE(PostMessageA(window, WM_QUIT, 0, 0));
  EXPECT_FALSE(DestroyWindow(window));
  EXPECT_FALSE(ShowWindow(window, SW_SHOW));
  EXPECT_EQ(GetDC(window), nullptr);
  // Dispatching to a stale handle returns 0 and must not reach the window procedure, whose record
  // stays empty.
  const MSG stale{window, WM_CLOSE, 0, 0, 0, {0, 0}};
  EXPECT_EQ(DispatchMessageA(&stale), 0);
  EXPECT_TRUE(DispatchedMessages().empty());
}

TEST_F(MessageQueueTest, WaitMessageSleepsUntilSomethingNewArrives) {
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_USER, 0, 0);
  EXPECT_TRUE(WaitMessage());  // not looked at yet
  MSG message;
  // Empties the queue, so that the peek after the second wait can find only what arrived during
  // it.
  while (PeekMessageA(&message, window, 0, 0, PM_REMOVE)) {
  }

  // An SDL event that arrives while waiting wakes it; one that makes no message does not end the wait.
  SDL_TimerID timer = SDL_AddTimer(
      50,
      [](Uint32, void*) -> Uint32 {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // Returning 0 keeps SDL from running the timer again, so one quit event is pushed.
        return 0;
      },
      nullptr);
  // This event is pushed at once, about 50 ms before the quit; if it ended the wait, the peek
  // below would come too early and find nothing.
  SDL_Event ignored{};
  ignored.type = SDL_USEREVENT;
  SDL_PushEvent(&ignored);
  EXPECT_TRUE(WaitMessage());
  SDL_RemoveTimer(timer);
  ASSERT_TRUE(PeekMessageA(&message, window, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_CLOSE);
}

}  // namespace
}  // namespace platform_testing
