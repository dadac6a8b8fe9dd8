// The message queue and pump: PeekMessageA, WaitMessage, PostMessageA, DispatchMessageA and DefWindowProcA.
//
// SDL events are translated into the queue behind whatever is already waiting, so messages come out in arrival order,
// one per PeekMessageA.
#include "platform/sdl/message_queue.h"

#include <deque>

#include "platform/sdl/event_translation.h"
#include "platform/sdl/key_table.h"
#include "platform/sdl/sdl_video.h"
#include "platform/test_hooks.h"
#include "platform/sdl/window_registry.h"

namespace {

struct QueuedMessage {
  MSG message;
  bool waitingForWindow;  // for the game window, which does not exist yet
};

constexpr WPARAM CLOSE_COMMAND = SC_CLOSE;

std::deque<QueuedMessage> gQueue;
// Messages queued so far, and how many of them PeekMessageA has already looked at: WaitMessage waits for new ones.
uint64_t gArrived = 0;
uint64_t gLookedAt = 0;

void Pump() {
  if (!platform::VideoRunning()) return;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) platform::TranslateSdlEvent(event);
}

bool Matches(const MSG& message, HWND window, UINT filterMin, UINT filterMax) {
  if (window != nullptr && message.hwnd != window) return false;
  if (filterMin == 0 && filterMax == 0) return true;
  return message.message >= filterMin && message.message <= filterMax;
}

void Append(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool waitingForWindow) {
  gQueue.push_back({{window, message, wParam, lParam, GetTickCount(), {0, 0}}, waitingForWindow});
  ++gArrived;
}

LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* target = platform::FindWindow(window);
  return target == nullptr ? 0 : target->windowProc(window, message, wParam, lParam);
}

}  // namespace

namespace platform {

void QueueMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Append(window, message, wParam, lParam, false);
}

void QueueForGameWindow(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* gameWindow = GameWindow();
  Append(gameWindow, message, wParam, lParam, gameWindow == nullptr);
}

void BindWaitingMessages(HWND window) {
  for (QueuedMessage& queued : gQueue) {
    if (!queued.waitingForWindow) continue;
    queued.message.hwnd = window;
    queued.waitingForWindow = false;
  }
}

void DropMessagesFor(HWND window) {
  std::erase_if(gQueue, [window](const QueuedMessage& queued) { return queued.message.hwnd == window; });
}

void ClearMessageQueue() {
  gQueue.clear();
  gLookedAt = gArrived;
  if (VideoRunning()) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace platform

BOOL PeekMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  Pump();
  gLookedAt = gArrived;
  for (auto it = gQueue.begin(); it != gQueue.end(); ++it) {
    if (it->waitingForWindow || !Matches(it->message, window, filterMin, filterMax)) continue;
    if (message != nullptr) *message = it->message;
    if ((removeFlags & PM_REMOVE) != 0) gQueue.erase(it);
    return TRUE;
  }
  return FALSE;
}

// Typed text arrives as its own SDL events and is queued as WM_CHAR already; nothing is left to translate.
BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* message) {
  if (message == nullptr) return 0;
  return SendToWindow(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window != nullptr && platform::FindWindow(window) == nullptr) return FALSE;
  platform::QueueMessage(window, message, wParam, lParam);
  return TRUE;
}

// Sleeps until a message arrives that PeekMessageA has not looked at yet; without a display nothing could ever arrive,
// so it does not block then.
BOOL WaitMessage() {
  Pump();
  while (gArrived == gLookedAt) {
    SDL_Event event;
    if (!platform::VideoRunning() || SDL_WaitEvent(&event) == 0) return FALSE;
    platform::TranslateSdlEvent(event);
  }
  return TRUE;
}

// Only Alt+F4 has a default action, closing the window as on Windows; everything else is ignored.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSKEYDOWN && wParam == VK_F4 &&
      (static_cast<uint32_t>(lParam) & platform::KEY_ALT_HELD_BIT) != 0) {
    return SendToWindow(window, WM_SYSCOMMAND, CLOSE_COMMAND, 0);
  }
  if (message == WM_SYSCOMMAND && wParam == CLOSE_COMMAND) return SendToWindow(window, WM_CLOSE, 0, 0);
  return 0;
}

void platform_test::InjectMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  platform::QueueForGameWindow(message, wParam, lParam);
}
