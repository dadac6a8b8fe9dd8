// Process entry on Linux: hands over to the game's WinMain, the entry of the Windows build.
#include "platform/win32.h"

int main() { return WinMain(nullptr, nullptr, nullptr, 0); }
