// Process entry: finds the game's folder, then hands over to the game's WinMain.
#include "platform/win32.h"

int main() {
  PrepareWorkingDirectory();
  return ProcessExitCode(WinMain(nullptr, nullptr, nullptr, 0));
}
