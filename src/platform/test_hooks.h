// Controls that let tests drive the platform layer deterministically; the game itself never calls these.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace platform_test {

// ---- On every system --------------------------------------------------------------------------------------------

// Tick counter: after UseManualTicks, GameTickCount returns the value set here instead of GetTickCount.
void UseManualTicks(uint32_t now);
void SetTicks(uint32_t now);
void AdvanceTicks(uint32_t milliseconds);
void UseSystemTicks();

// Message boxes: once scripted, GameMessageBox shows nothing and returns the next scripted answer; when the script is
// used up it answers 0, as a box that cannot be shown. Every box asked for is recorded, scripted or real.
struct MessageBoxRecord {
  std::string text;     // as passed (code page 1250 bytes)
  std::string caption;  // as passed
  UINT type;
  int answer;
};
void ScriptMessageBoxes(std::vector<int> answers);
const std::vector<MessageBoxRecord>& MessageBoxLog();

// Makes SaveGameFile fail, or kill the process as a power loss would, at one of its steps: part-way through the write
// (after the first half of the bytes), or right before the flush to disk, the close or the rename.
enum class SaveStep { Write, Sync, Close, Rename };
enum class SaveFault { None, Fail, Kill };
void SetSaveFault(SaveStep step, SaveFault fault);

// The lParam that WM_KEYDOWN / WM_KEYUP carry for a virtual-key code (scan code, extended-key bit, transition bits).
LPARAM KeyMessageLParam(int virtualKey, bool release);

// Back to a fresh state between tests: system ticks, no script, an empty box log, no save faults. Over SDL also no
// failures, empty logs and queue, the data in the working directory; windows and classes left over are destroyed, the
// desktop display mode and the cursor counter are back, the audio device is closed (the next sound opens it again, so
// a test may pick another SDL audio driver first) and no swap hook is set.
void ResetPlatform();

#ifndef _WIN32
// ---- Over SDL only: on Windows these services are the system's own, with no place for a test to stand in ------

// Queues a message for the game window exactly as if the system had delivered it (taken by PeekMessageA), behind what
// is queued already. The game window is the newest window; while none exists the message waits for the next one, and
// like any message it is dropped when its window is destroyed before it is taken.
void InjectMessage(UINT message, WPARAM wParam, LPARAM lParam);

// Called after every SwapBuffers of the game window; the harness runs its script from here.
void SetSwapHook(std::function<void()> hook);

// Drops the real display's keyboard, typed text and mouse, so that scripted runs sharing one X display with other tests
// see only the messages they inject (windows of other tests mapping under the pointer send real motion).
void IgnoreRealInput(bool ignore);

// Forces ChangeDisplaySettingsA to accept (true) or refuse (false) the full-screen mode; nullopt: ask the display.
void ForceDisplayModeResult(std::optional<bool> accepted);

// Makes one platform call fail until cleared, to exercise the start-up failure paths.
enum class FailPoint {
  RegisterClass,
  CreateWindow,
  GetDC,
  ChoosePixelFormat,
  SetPixelFormat,
  CreateContext,
  MakeCurrent,
};
void SetFailure(FailPoint point, bool fail);

// What the game window (the newest window) looks like now, as the display reports it once the window is made.
struct WindowInfo {
  bool exists = false;
  bool visible = false;
  bool fullScreen = false;  // borderless popup over a changed display mode
  bool resizable = false;
  int clientWidth = 0;
  int clientHeight = 0;
  std::string title;
};
WindowInfo CurrentWindow();

// Every sound command the layer received, in order: "mci:play Data/Sound/title.wav", "mci:stop ...",
// "playsound:Data/Sound/mouseover.wav".
const std::vector<std::string>& SoundLog();

// The sounds the mixer is playing right now, named as in their command: the PlaySoundA sound first, then the MCI
// devices in name order. Empty while no audio device is open.
std::vector<std::string> PlayingSounds();

// Cursor display counter as ShowCursor keeps it.
int CursorCounter();

#endif  // _WIN32

}  // namespace platform_test
