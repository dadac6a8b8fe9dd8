// What every platform backend provides besides the Win32 calls of platform/win32.h: the tick count, message boxes,
// the game's file paths and saves, the process's exit code and pads. A new platform is one folder beside sdl/ and
// windows/ that implements these and the Win32 subset (or takes the system's own), and test_hooks.h for the tests.
//
// The tick count, the frame cap and the message boxes are shared by every backend (scripted_services.cpp,
// frame_pacing.cpp), so tests can stand in for them; a backend supplies GetTickCount, SleepUntilTickAfter
// (tick_wait.h) and MessageBoxA beneath them.
//
// Pads are no calls of their own: a backend that has them sends each pad input to the game window as WM_KEYDOWN /
// WM_KEYUP with a code of its own (sdl/pad_keys.h) and names it in GetKeyNameTextA; one that has none sends nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32.h"

// The tick count the game's clock runs on: GetTickCount, or the count a test set (platform_test::UseManualTicks).
DWORD GameTickCount();

// How often the system's tick counter moves (15 or 16 ms a step); a frame between its steps moves no game time.
constexpr int TIMER_TICKS_PER_SECOND = 64;
// The frame caps SetFrameCap takes besides a rate of its own: none, and the tick counter's rate (the default).
constexpr int FRAME_CAP_NONE = 0;
constexpr int FRAME_CAP_TICKS = TIMER_TICKS_PER_SECOND;
constexpr int FRAME_CAP_LARGEST = 1000;

// Frames a second the main loop keeps to, 0 to FRAME_CAP_LARGEST; out-of-range values are held at the ends.
void SetFrameCap(int framesPerSecond);
int FrameCap();

// How the picture is enlarged to a window that is no whole multiple of it, by its index here (sharp at program start),
// and the whole factor captioned windows open at, 1 to LARGEST_WINDOW_SCALE, or 0 (at program start) for the
// desktop's choice. Windows shows the picture at its own size and keeps both unused.
constexpr const char* SCALING_NAMES[] = {"sharp", "smooth", "nearest"};
constexpr int LARGEST_WINDOW_SCALE = 8;
void ChooseScaling(int scaling);
int CurrentScaling();
void ChooseWindowScale(int factor);
int CurrentWindowScale();

// What a frame's wait may do with its time instead of sleeping: waits at most `milliseconds` for something to handle,
// handles it and returns (early when it came early).
using BetweenFramesWork = void (*)(uint32_t milliseconds);

// Sleeps until the next frame is due after one that began at `frameStart` (a GameTickCount value). At the tick
// counter's rate that is its next step; under manual ticks the wait takes no time and moves the count to that step.
// Given `work`, the wait hands it each whole millisecond left and sleeps only what remains.
void WaitForNextFrame(DWORD frameStart, BetweenFramesWork work = nullptr);

// Hands the heap's free memory back to the system. The game keeps freed memory for its next frames, so a scene change
// that freed much of it calls this.
void ReturnFreedMemory();

// MessageBoxA, or the next answer a test scripted (platform_test::ScriptMessageBoxes); every box is logged for tests.
int GameMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The user's language as a lower-case ISO 639 code ("sk", "cs", "en"; empty when unknown): the system's, or the one a
// test set (platform_test::SetSystemLanguage).
std::string GameSystemLanguage();

// The language the command line asked for ("sk", "en"); empty when it asked for none.
std::string GameLanguageOption();

// The frame cap the command line asked for, which outranks the remembered one; none when it asked for none.
std::optional<int> GameFrameCapOption();

// The scaling (an index of SCALING_NAMES) and window factor the command line asked for, which outrank the remembered
// ones; none when it asked for none.
std::optional<int> GameScalingOption();
std::optional<int> GameWindowScaleOption();

// True when the command line asked for the own view in network matches (which is then remembered).
bool GameOwnViewOption();

// Maps a Windows-style relative path ("data\\profiles.dat", "Data/Image/Star.tga") to the file it names on this system:
// backslashes become slashes, a leading "data" names the game's data folder and "data\\profiles.dat" its profile file
// (platform/sdl/game_location.h), and each existing component below is matched without regard to letter case.
// On Windows it returns the path unchanged.
std::string ResolveGamePath(const char* windowsPath);

// fopen through ResolveGamePath. For reading, only a regular file opens: a folder, a pipe or a device gives null with
// errno set, without waiting for a writer.
FILE* OpenGameFile(const char* windowsPath, const char* mode);

// True for a file that the game never writes, which on Linux is one in an installed game's data folder: saves of it
// fail with EROFS. The start says on standard error when the profiles and settings are read from there.
bool GameFileIsReadOnly(const char* windowsPath);

// Makes the bytes the file's whole content in one step: they go to "<file>.new<process id>", which is flushed to the
// disk and then renamed over the file, and the folder is flushed after it. False on any failure, with errno saying
// why; the old file is then as it was and no new file is left.
bool SaveGameFile(const char* windowsPath, const void* bytes, size_t size);

// Removes the new files beside the file that saves of processes no longer running left behind (a crash or a kill
// during the save); a running process's own stays.
void RemoveAbandonedSaveFiles(const char* windowsPath);

// Renames the file to asidePath unless something of that name exists already; false (errno set, EEXIST for a name
// that is taken) when the file was not moved.
bool SetGameFileAside(const char* windowsPath, const char* asidePath);

// The process's exit code for WinMain's result: a game that never reached a display to show itself on has failed,
// whatever WinMain returned.
int ProcessExitCode(int winMainResult);

// What the command line asked of network play: host on a port or join an address. Nothing on a backend without a
// command line.
struct NetworkRequest {
  enum class Mode { None, Host, Join };
  Mode mode = Mode::None;
  std::string address;  // Join: "name" or "name:port"
  uint16_t port = 0;    // Host: 0 for the game's default port
  std::string playAs;   // a profile's nickname, chosen on the network versus screen at once and ready; "" for none
  int32_t winsNeeded = 0;  // the host's wins needed; 0 keeps the settings screen's
  int32_t cellSize = 0;    // the host's map detail as a cell size; 0 keeps the settings screen's
};
// The request once: later calls give Mode::None (the game takes it at its first window, not again after F1).
NetworkRequest TakeNetworkRequest();

// One of this machine's IPv4 addresses on a network interface and that network's broadcast address, both dotted; the
// broadcast is "" on a link that has none.
struct LocalAddress {
  std::string address;
  std::string broadcast;
};
// This machine's addresses, loopback left out, at most `most` of them; empty when the system lists none. For a
// waiting host to show the addresses a joiner may type, and for a search to ask each network.
std::vector<LocalAddress> LocalNetworkAddresses(size_t most);

// The game's entry point, which the game provides to the backend: the process's own on Windows; on Linux the process's
// main only calls it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
