// Start-up, main loop and clean-up (stub until the shell lands).
#include "app/shell.h"

#include "platform/win32.h"

DisplaySettings gDisplaySettings;

bool LoadResources() { return true; }
bool ReleaseResources() { return true; }
bool ReleaseGlResources() { return true; }
void RequestQuit() {}
void RequestDisplayToggle() {}
void PresentFrame() {}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }
