// What every platform backend provides besides the Win32 calls of platform/win32.h: the tick count, message boxes,
// the game's file paths and saves, the process's exit code and pads. A new platform is one folder beside sdl/ and
// windows/ that implements these and the Win32 subset (or takes the system's own), and test_hooks.h for the tests.
//
// The tick count and the message boxes are shared by every backend (scripted_services.cpp), so tests can stand in
// for them; a backend supplies GetTickCount and MessageBoxA beneath them.
//
// Pads are no calls of their own: a backend that has them sends each pad input to the game window as WM_KEYDOWN /
// WM_KEYUP with a code of its own (sdl/pad_keys.h) and names it in GetKeyNameTextA; one that has none sends nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/win32.h"

// The tick count the game's clock runs on: GetTickCount, or the count a test set (platform_test::UseManualTicks).
DWORD GameTickCount();

// MessageBoxA, or the next answer a test scripted (platform_test::ScriptMessageBoxes); every box is logged for tests.
int GameMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The user's language as a lower-case ISO 639 code ("sk", "cs", "en"; empty when unknown): the system's, or the one a
// test set (platform_test::SetSystemLanguage).
std::string GameSystemLanguage();

// The language the command line asked for ("sk", "en"); empty when it asked for none.
std::string GameLanguageOption();

// Maps a Windows-style relative path ("data\\profiles.dat", "Data/Image/Star.tga") to the file it names on this system:
// backslashes become slashes, a leading "data" names the game's data folder and "data\\profiles.dat" its profile file
// (platform/sdl/game_location.h), and each existing component below is matched without regard to letter case.
// On Windows it returns the path unchanged.
std::string ResolveGamePath(const char* windowsPath);

// fopen through ResolveGamePath. For reading, only a regular file opens: a folder, a pipe or a device gives null with
// errno set, without waiting for a writer.
FILE* OpenGameFile(const char* windowsPath, const char* mode);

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
};
// The request once: later calls give Mode::None (the game takes it at its first window, not again after F1).
NetworkRequest TakeNetworkRequest();

// The game's entry point, which the game provides to the backend: the process's own on Windows; on Linux the process's
// main only calls it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
