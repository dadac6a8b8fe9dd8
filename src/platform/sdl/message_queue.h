// The one message queue that PeekMessageA reads: posted messages and translated SDL events, in arrival order.
#pragma once

#include "platform/win32.h"

namespace platform {

// Appends a message for a window (null: a thread message, taken only by an unfiltered PeekMessageA).
void QueueMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Appends a message for the game window; while none exists it waits for the next window to be created.
void QueueForGameWindow(UINT message, WPARAM wParam, LPARAM lParam);

// Gives messages that waited for a game window to this new window.
void BindWaitingMessages(HWND window);

// Drops what is queued for a window that is going away.
void DropMessagesFor(HWND window);

void ClearMessageQueue();

}  // namespace platform
