// Starts Xvfb, or X.Org's server with its dummy video driver, with -displayfd, so the server picks a free display
// number itself and tests can run side by side.
#include "own_display.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "platform/test_hooks.h"

namespace harness {
namespace {

constexpr int START_TIMEOUT_MS = 20000;
constexpr int REFRESH_HZ = 60;
constexpr int BLANKING = 32;  // pixels and lines past the picture in each made-up mode line

// The display number the server writes once it accepts connections; "" when it does not in time.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd waiting{fd, POLLIN, 0};
  char byte = 0;
  while (poll(&waiting, 1, START_TIMEOUT_MS) > 0 && read(fd, &byte, 1) == 1 && byte != '\n') number += byte;
  return number;
}

// Mesa unloads its GL vendor library and software driver when SDL's video closes the display, and the leak check
// then finds their small leftovers in libraries no longer there. Kept loaded, their blocks stay reachable from the
// libraries' own data, as they do in every test that never closes its display.
void KeepGlDriverLoaded() {
  static void* const vendor = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
  static void* const driver = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
  static_cast<void>(vendor);
  static_cast<void>(driver);
}

std::string ModeName(const MonitorSize& monitor) {
  return std::to_string(monitor.width) + "x" + std::to_string(monitor.height);
}

// A mode line for any size, as the dummy outputs show whatever mode the configuration offers; every monitor section
// lists them all, since the outputs take their modes from the screen's monitor.
std::string ModeLines(const std::vector<MonitorSize>& monitors) {
  std::string lines;
  for (const MonitorSize& m : monitors) {
    const int totalWidth = m.width + BLANKING;
    const int totalHeight = m.height + BLANKING;
    const double megahertz = static_cast<double>(totalWidth) * totalHeight * REFRESH_HZ / 1e6;
    lines += "  Modeline \"" + ModeName(m) + "\" " + std::to_string(megahertz) + " " + std::to_string(m.width) + " " +
             std::to_string(m.width + 8) + " " + std::to_string(m.width + 16) + " " + std::to_string(totalWidth) +
             " " + std::to_string(m.height) + " " + std::to_string(m.height + 8) + " " +
             std::to_string(m.height + 16) + " " + std::to_string(totalHeight) + "\n";
  }
  return lines;
}

// The server takes no input devices of the machine's own; a later output is switched on (the driver calls only the
// first one connected) and stands right of the one before.
std::string DummyConfiguration(const std::vector<MonitorSize>& monitors) {
  const int width = std::accumulate(monitors.begin(), monitors.end(), 0,
                                    [](int sum, const MonitorSize& m) { return sum + m.width; });
  int height = 0;
  for (const MonitorSize& m : monitors) height = std::max(height, m.height);
  constexpr int BYTES_PER_PIXEL = 4;
  const int videoKilobytes = width * height * BYTES_PER_PIXEL / 1024 + 1024;
  std::string text =
      "Section \"ServerFlags\"\n  Option \"AutoAddDevices\" \"false\"\n  Option \"AutoEnableDevices\" \"false\"\n"
      "  Option \"DontVTSwitch\" \"true\"\nEndSection\n"
      "Section \"Device\"\n  Identifier \"card\"\n  Driver \"dummy\"\n  VideoRam " +
      std::to_string(videoKilobytes) + "\n";
  for (size_t i = 0; i < monitors.size(); ++i) {
    text += "  Option \"Monitor-DUMMY" + std::to_string(i) + "\" \"monitor" + std::to_string(i) + "\"\n";
  }
  text += "EndSection\n";
  for (size_t i = 0; i < monitors.size(); ++i) {
    text += "Section \"Monitor\"\n  Identifier \"monitor" + std::to_string(i) +
            "\"\n  HorizSync 5.0-1000.0\n  VertRefresh 5.0-200.0\n" + ModeLines(monitors) +
            "  Option \"PreferredMode\" \"" + ModeName(monitors[i]) + "\"\n";
    if (i > 0) {
      text += "  Option \"Enable\" \"true\"\n  Option \"RightOf\" \"monitor" + std::to_string(i - 1) + "\"\n";
    }
    text += "EndSection\n";
  }
  text += "Section \"Screen\"\n  Identifier \"screen\"\n  Device \"card\"\n  Monitor \"monitor0\"\n"
          "  DefaultDepth 24\n  SubSection \"Display\"\n    Depth 24\n    Virtual " +
          std::to_string(width) + " " + std::to_string(height) + "\n  EndSubSection\nEndSection\n";
  return text;
}

// The lines X.Org marks as errors in its log.
std::string ServerErrors(const std::string& log) {
  std::ifstream stream(log);
  std::string errors;
  for (std::string line; std::getline(stream, line);) {
    if (line.find("(EE)") != std::string::npos) errors += line + "\n";
  }
  return errors;
}

}  // namespace

OwnDisplay::OwnDisplay(int width, int height) {
  TakeDisplay();
  Start({"Xvfb", "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24"});
}

OwnDisplay::OwnDisplay(const std::vector<MonitorSize>& monitors) {
  TakeDisplay();
  std::string folder = (std::filesystem::temp_directory_path() / "durnavel-xorg-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    problem_ = "no folder for the server's configuration";
    return;
  }
  serverFiles_ = folder;
  const std::string configuration = folder + "/xorg.conf";
  std::ofstream(configuration) << DummyConfiguration(monitors);
  // Its own log file, never the system's (the server renames an existing one); VTs are shared and never switched, so
  // servers of tests side by side leave each other and the console alone.
  Start({"Xorg", "-config", configuration, "-logfile", folder + "/server.log", "-sharevts", "-novtswitch",
         "-keeptty"});
}

void OwnDisplay::TakeDisplay() {
  KeepGlDriverLoaded();
  if (const char* display = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    previousDisplay_ = display;
  }
  platform_test::StopVideo();
}

void OwnDisplay::Start(std::vector<std::string> command) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    problem_ = "no pipe";
    return;
  }
  for (const char* argument : {"-nolisten", "tcp", "-noreset", "-displayfd"}) command.emplace_back(argument);
  command.push_back(std::to_string(pipeFds[1]));
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  server_ = fork();
  if (server_ == 0) {
    close(pipeFds[0]);
    // X.Org's banner would bury the test's own output; what it says is in its log.
    const int quiet = serverFiles_.empty() ? -1 : open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  close(pipeFds[1]);
  const std::string number = server_ > 0 ? ReadDisplayNumber(pipeFds[0]) : "";
  close(pipeFds[0]);
  if (number.empty()) {
    problem_ = command[0] + " did not start";
    if (!serverFiles_.empty()) problem_ += "; its errors: " + ServerErrors(serverFiles_ + "/server.log");
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    server_ = -1;
    return;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

OwnDisplay::~OwnDisplay() {
  platform_test::StopVideo();
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  if (!serverFiles_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(serverFiles_, ignored);
  }
  if (hadDisplay_) {
    setenv("DISPLAY", previousDisplay_.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace harness
