// Process entry: reads the command line, finds the game's files, then hands over to the game's WinMain.
#include <iostream>
#include <string>
#include <vector>

#include "platform/sdl/command_line.h"
#include "platform/services.h"
#include "platform/win32.h"

int main(int argc, char** argv) {
  const platform::CommandLine commandLine =
      platform::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  if (commandLine.exitCode) return *commandLine.exitCode;
  platform::ApplyCommandLine(commandLine);
  return ProcessExitCode(WinMain(nullptr, nullptr, nullptr, 0));
}
