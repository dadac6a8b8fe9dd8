// Temporary do-nothing layer so the skeleton links; replaced by the SDL implementation.
#include "platform/test_hooks.h"

// Answers the Win32 calls and the test hooks with fixed values, using no display, sound device or
// clock. Registering a class gives 0 and creating a window gives null, so start-up code that
// checks these results stops there. The test hooks drop what they are given, and the two logs stay
// empty. Real work happens only in OpenGameFile, which hands the unchanged path from
// ResolveGamePath to fopen.
ATOM RegisterClassExA(const WNDCLASSEXA*) { return 0; }
BOOL UnregisterClassA(LPCSTR, HINSTANCE) { return TRUE; }
HWND CreateWindowExA(DWORD, LPCSTR, LPCSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID) { return nullptr; }
BOOL AdjustWindowRectEx(RECT*, DWORD, BOOL, DWORD) { return TRUE; }
BOOL ShowWindow(HWND, int) { return TRUE; }
BOOL DestroyWindow(HWND) { return TRUE; }
HICON LoadIconA(HINSTANCE, LPCSTR) { return nullptr; }
HCURSOR LoadCursorA(HINSTANCE, LPCSTR) { return nullptr; }
// The MSG is left unwritten, so a caller must check for FALSE before reading it.
BOOL PeekMessageA(MSG*, HWND, UINT, UINT, UINT) { return FALSE; }
BOOL TranslateMessage(const MSG*) { return FALSE; }
LRESULT DispatchMessageA(const MSG*) { return 0; }
BOOL PostMessageA(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
BOOL WaitMessage() { return TRUE; }
LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }
int ShowCursor(BOOL) { return 0; }
int MessageBoxA(HWND, LPCSTR, LPCSTR, UINT) { return 0; }
// The terminator is written only when there is room, so a caller that ignores the 0 length still
// reads an empty name.
int GetKeyNameTextA(LONG, LPSTR buffer, int size) {
  if (size > 0) buffer[0] = 0;
  return 0;
}
LONG ChangeDisplaySettingsA(DEVMODEA*, DWORD) { return DISP_CHANGE_FAILED; }
HDC GetDC(HWND) { return nullptr; }
int ReleaseDC(HWND, HDC) { return 1; }
int ChoosePixelFormat(HDC, const PIXELFORMATDESCRIPTOR*) { return 0; }
BOOL SetPixelFormat(HDC, int, const PIXELFORMATDESCRIPTOR*) { return FALSE; }
BOOL SwapBuffers(HDC) { return FALSE; }
HGLRC wglCreateContext(HDC) { return nullptr; }
BOOL wglMakeCurrent(HDC, HGLRC) { return FALSE; }
BOOL wglDeleteContext(HGLRC) { return TRUE; }
MCIERROR mciSendStringA(LPCSTR, LPSTR, UINT, HWND) { return 0; }
BOOL PlaySoundA(LPCSTR, HMODULE, DWORD) { return TRUE; }
// The count stands still, so the difference between two readings is 0.
DWORD GetTickCount() { return 0; }
// The path must not be null, because a std::string is built from it.
std::string ResolveGamePath(const char* path) { return path; }
// The temporary string lives until fopen has returned, which keeps its c_str() valid for the call.
FILE* OpenGameFile(const char* path, const char* mode) { return fopen(ResolveGamePath(path).c_str(), mode); }
bool ReplaceGameFile(const char*, const char*) { return false; }

namespace platform_test {
void UseManualTicks(uint32_t) {}
void SetTicks(uint32_t) {}
void AdvanceTicks(uint32_t) {}
void UseSystemTicks() {}
void InjectMessage(UINT, WPARAM, LPARAM) {}
LPARAM KeyMessageLParam(int, bool) { return 0; }
void ScriptMessageBoxes(std::vector<int>) {}
// The vector is static so that the returned reference outlives the call.
const std::vector<MessageBoxRecord>& MessageBoxLog() {
  static std::vector<MessageBoxRecord> log;
  return log;
}
void SetSwapHook(std::function<void()>) {}
void ForceDisplayModeResult(std::optional<bool>) {}
void SetFailure(FailPoint, bool) {}
WindowInfo CurrentWindow() { return {}; }
const std::vector<std::string>& SoundLog() {
  static std::vector<std::string> log;
  return log;
}
int CursorCounter() { return 0; }
void ResetPlatform() {}
}  // namespace platform_test
