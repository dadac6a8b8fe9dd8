// Runs the standard X utilities and returns what they printed.
#include "x_tools.h"

#include <cstdio>

namespace platform_testing {

std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[256];
  size_t count = 0;
  while ((count = fread(buffer, 1, sizeof(buffer), pipe)) > 0) output.append(buffer, count);
  pclose(pipe);
  return output;
}

std::string XWindowInfo(const std::string& title) {
  return CommandOutput("xwininfo -name '" + title + "' 2>/dev/null");
}

}  // namespace platform_testing
