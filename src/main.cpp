// Process entry: reads the command line, finds the game's files and the display, then hands over to the game's WinMain.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/sdl/command_line.h"
#include "platform/sdl/sdl_video.h"
#include "platform/services.h"
#include "platform/win32.h"

int main(int argc, char** argv) {
  const platform::CommandLine commandLine =
      platform::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  if (commandLine.exitCode) return *commandLine.exitCode;
  if (const std::optional<int> refused = platform::ApplyCommandLine(commandLine, std::cerr)) return *refused;
  // Without a display the game could show neither its question nor its window: one line says why, and no file is
  // touched.
  if (!platform::StartDisplay()) return EXIT_FAILURE;
  return ProcessExitCode(WinMain(nullptr, nullptr, nullptr, 0));
}
