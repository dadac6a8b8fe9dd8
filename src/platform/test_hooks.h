// Controls that let tests drive the platform layer deterministically; the game itself never calls these.
#pragma once

#include <chrono>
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
  std::chrono::steady_clock::time_point answeredAt;  // when the answer went back to the caller
};
void ScriptMessageBoxes(std::vector<int> answers);
const std::vector<MessageBoxRecord>& MessageBoxLog();

// Makes SaveGameFile fail, or kill the process as a power loss would, at one of its steps: part-way through the write
// (after the first half of the bytes), or right before the flush to disk, the close or the rename.
enum class SaveStep { Write, Sync, Close, Rename };
enum class SaveFault { None, Fail, Kill };
void SetSaveFault(SaveStep step, SaveFault fault);

// The language GameSystemLanguage reports from now on, as a lower-case ISO 639 code.
void SetSystemLanguage(const std::string& code);

// The lParam that WM_KEYDOWN / WM_KEYUP carry for a virtual-key code (scan code, extended-key bit, transition bits).
LPARAM KeyMessageLParam(int virtualKey, bool release);

// Back to a fresh state between tests: system ticks, no script, an empty box log, no save faults, a Slovak system
// and no language asked for on the command line. Over SDL also no
// failures, empty logs and queue, the data in the working directory; windows and classes left over are destroyed,
// virtual pads unplugged and no pad is open, windows are not full screen, the picture options are the defaults, the
// cursor counter is back, the audio device is closed (the next sound opens it again, so a test may pick another SDL
// audio driver first) and no swap hook is set.
void ResetPlatform();

#ifndef _WIN32
// ---- Over SDL only: on Windows these services are the system's own, with no place for a test to stand in ------

// Queues a message for the game window exactly as if the system had delivered it (taken by PeekMessageA), behind what
// is queued already. The game window is the newest window; while none exists the message waits for the next one, and
// like any message it is dropped when its window is destroyed before it is taken.
void InjectMessage(UINT message, WPARAM wParam, LPARAM lParam);

// Called after every SwapBuffers of the game window; the harness runs its script from here.
void SetSwapHook(std::function<void()> hook);

// Drops the real display's keyboard, typed text, mouse and lost focus, so that scripted runs sharing one X display with
// other tests see only the messages they inject (windows of other tests mapping under the pointer send real motion and
// take the focus).
void IgnoreRealInput(bool ignore);

// Forces ChangeDisplaySettingsA to accept (true) or refuse (false) full screen; nullopt: ask the display.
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
  bool fullScreen = false;  // a popup covering the whole display
  bool resizable = false;
  int clientWidth = 0;  // the client area the game draws in
  int clientHeight = 0;
  int windowX = 0;  // where the window stands on the desktop and its size there, in points
  int windowY = 0;
  int windowWidth = 0;
  int windowHeight = 0;
  std::string title;
};
WindowInfo CurrentWindow();

// Moves and sizes the game window as a player does with the window manager's frame; the game hears of it through the
// display's events, as it would then.
void PlaceWindow(int x, int y, int width, int height);

// The game window's drawable as the next swap would show it: the picture scaled in, with its bars. RGB rows from the
// top; empty when the window draws no offscreen picture.
struct WindowPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};
WindowPicture PresentedPicture();

// Queues the mouse event SDL sends for a pointer at (x, y) of the game window in window points, through the same
// translation as the real pointer, even while the real display's input is ignored. message: WM_MOUSEMOVE,
// WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN or WM_RBUTTONUP.
void InjectWindowMouse(UINT message, int x, int y);

// Every sound command the layer received, in order: "mci:play Data/Sound/title.wav", "mci:stop ...",
// "playsound:Data/Sound/mouseover.wav". Past 100000 entries the older half is dropped.
const std::vector<std::string>& SoundLog();

// The sounds the mixer is playing right now, named as in their command: the PlaySoundA sound first, then the MCI
// devices in name order. Empty while no audio device is open.
std::vector<std::string> PlayingSounds();

// Virtual gamepads (SDL's virtual joysticks), which arrive and leave like real ones and reach the game with the next
// messages taken. PlugPad starts the display if need be and returns an id for the other calls, or -1 when SDL cannot
// make a pad. Their input counts whether or not the window has the focus.
enum class PadControl { Up, Down, Left, Right, A, B, X, Y };  // the D-pad's directions and the face buttons
int PlugPad();
void SetPadControl(int pad, PadControl control, bool down);
void MovePadStick(int pad, int16_t x, int16_t y);  // the left stick, -32768 to 32767 each way, y down
void UnplugPad(int pad);

// Cursor display counter as ShowCursor keeps it.
int CursorCounter();

// ResetPlatform, and SDL's video and pads shut down: the next window connects to the display named by DISPLAY then.
void StopVideo();

#endif  // _WIN32

}  // namespace platform_test
