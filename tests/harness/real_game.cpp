// The game's process, its private X server and the X utilities that play it.
#include "real_game.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "own_display.h"

namespace harness {
namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int PRESS_MS = 200;  // how long a person's tap lasts: a few frames even on a busy machine
constexpr uid_t NOBODY = 65534;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// xdotool's sleep takes seconds: 200 becomes "0.200000".
std::string Seconds(int milliseconds) { return std::to_string(milliseconds / 1000.0); }

// What a shell command printed, through a file so that no child can hold a pipe open.
std::string CommandOutput(const std::string& command) {
  char path[] = "/tmp/durnavel_e2e_XXXXXX";
  const int file = mkstemp(path);
  if (file < 0) return "";
  // mkstemp is needed only to reserve a unique name; the shell opens the file again for its
  // redirection.
  close(file);
  std::string output;
  // -1 means that no child could be made. A command that merely fails still has its output read,
  // so a search without a match gives "".
  if (std::system((command + " > " + path + " 2>/dev/null").c_str()) != -1) output = ReadText(path);
  std::remove(path);
  return output;
}

}  // namespace

std::string GamePath() {
  const char* installed = std::getenv("DURNAVEL_GAME");
  // A variable that is set but empty counts as unset.
  return installed != nullptr && *installed != 0 ? installed : std::string(DURNAVEL_BINARY_DIR) + "/durnavel";
}

const std::string& PrivateDisplay() {
  // The server must be initialised before the string below, since its constructor sets the DISPLAY
  // value that is copied there. Both last until the test process exits.
  static const OwnDisplay server(1024, 768);  // also points DISPLAY there, for xdotool and ImageMagick
  static const std::string display = server.Running() ? std::getenv("DISPLAY") : "";
  return display;
}

Rgb Screenshot::At(int x, int y) const {
  // Three bytes a pixel, row by row from the top: (10, 2) in a 640-pixel-wide picture starts at
  // byte (2 * 640 + 10) * 3 = 3870.
  const size_t at = (static_cast<size_t>(y) * width_ + x) * 3;
  if (x < 0 || y < 0 || at + 2 >= rgb_.size()) return {};
  return {rgb_[at], rgb_[at + 1], rgb_[at + 2]};
}

// Checks the position itself, because At answers black for a pixel it does not have, which would
// match a dark expected colour.
bool Screenshot::Near(int x, int y, Rgb expected, int tolerance) const {
  return x >= 0 && y >= 0 && static_cast<size_t>(y) * width_ + x < rgb_.size() / 3 &&
         harness::Near(At(x, y), expected, tolerance);
}

int Screenshot::DifferingPixels(const Screenshot& other, int left, int top, int right, int bottom) const {
  // Compared with the sum over the three channels: 8 + 8 + 8 = 24 is still the same pixel, 25 is a
  // different one.
  constexpr int CLEAR_DIFFERENCE = 24;
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Rgb a = At(x, y), b = other.At(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > CLEAR_DIFFERENCE) ++count;
    }
  }
  return count;
}

RealGame::RealGame(const fs::path& home, const LaunchOptions& options) : home_(home) {
  // Asked for before the fork, so the server is the test process's child and shared by its games,
  // not started anew in each.
  const std::string display = PrivateDisplay();
  const bool dropPrivileges = options.asUnprivilegedUser && geteuid() == 0;
  // After the switch to "nobody" the game must still be able to write its files in this folder.
  if (dropPrivileges) fs::permissions(home_, fs::perms::all);
  std::vector<std::string> arguments = options.launcher;
  arguments.push_back(options.executable.empty() ? GamePath() : options.executable);
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  pid_ = fork();
  // The parent leaves here, also when fork failed: pid_ is then -1 and Running() is false. What
  // follows runs in the child and ends in execvp or _exit; a plain exit would run the static
  // destructors copied from the test and take the shared X server down.
  if (pid_ != 0) return;
  // Opened before the directory and user change, so a relative home still resolves. Both streams
  // share the file, so StandardError() returns standard output too.
  const int output = open((home_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  dup2(output, STDERR_FILENO);
  dup2(output, STDOUT_FILENO);
  if (chdir(options.workingDirectory.c_str()) != 0) _exit(126);
  setenv("DISPLAY", display.c_str(), 1);
  setenv("HOME", home_.c_str(), 1);
  // These would take precedence over the folders derived from HOME and lead the game out of its
  // own folder.
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CONFIG_HOME");
  // The journeys read the Slovak screens, whatever this machine's locale.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
  setenv("LANG", "sk_SK.UTF-8", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (home_ / "audio.raw").c_str(), 1);
  // A sanitizer build of the game checks its memory as ever, but leaves the leak check to the in-process suites: only
  // they carry the suppressions for what the system's GL and SDL libraries keep until exit.
  if (const char* sanitizer = std::getenv("ASAN_OPTIONS")) {
    // Appended last, because a later setting of the same option overrides an earlier one.
    setenv("ASAN_OPTIONS", (std::string(sanitizer) + ":detect_leaks=0:intercept_tls_get_addr=0").c_str(), 1);
  }
  // The group goes first: once the process is no longer root it may not change its group.
  if (dropPrivileges && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(126);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

RealGame::~RealGame() {
  // Running() also collects a process that has already ended, so the kill below cannot hit an
  // unrelated process that got the same id.
  if (!Running()) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

std::string RealGame::Xdotool(const std::string& arguments) { return CommandOutput("xdotool " + arguments); }

bool RealGame::WaitForWindow() {
  harness::WaitUntil([&] {
    // --all: a window of this process with this name, not any window with either.
    const std::string found =
        Xdotool("search --all --onlyvisible --pid " + std::to_string(pid_) + " --name '^Durnavel$'");
    // Several matches come one to a line and the first is taken; empty output leaves window_ empty
    // and the wait goes on.
    window_ = found.substr(0, found.find('\n'));
    return !window_.empty() || !Running();
  }, std::chrono::milliseconds(100));
  if (window_.empty()) return false;
  Xdotool("windowfocus --sync " + window_);
  return true;
}

std::string RealGame::WaitForWindowNamed(const std::string& title) {
  const std::string marker = "Window id: ";
  std::string id;
  harness::WaitUntil([&] {
    const std::string info = CommandOutput("xwininfo -name '" + title + "'");
    const size_t at = info.find(marker);
    if (at != std::string::npos) {
      const size_t start = at + marker.size();
      // Takes the id up to the next space: "Window id: 0x1e00007 "Title"" gives "0x1e00007".
      id = info.substr(start, info.find(' ', start) - start);
    }
    return !id.empty() || !Running();
  }, std::chrono::milliseconds(100));
  return id;
}

void RealGame::MoveMouse(int x, int y) {
  Xdotool("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y));
}

void RealGame::Click(int x, int y) {
  MoveMouse(x, y);
  // Press and release go in one xdotool call, so the hold time does not depend on starting a
  // second process. The pause after the release keeps two clicks in a row apart.
  Xdotool("mousedown 1 sleep " + Seconds(PRESS_MS) + " mouseup 1 sleep " + Seconds(PRESS_MS));
}

void RealGame::Press(const std::string& key) { Hold(key, PRESS_MS); }

void RealGame::Hold(const std::string& key, int milliseconds) { HoldTogether({key}, milliseconds); }

void RealGame::HoldTogether(const std::vector<std::string>& keys, int milliseconds) {
  std::string names;
  for (const std::string& key : keys) names += " " + key;
  // For Up and Left: "keydown Up Left sleep ... keyup Up Left sleep ...". The closing pause is
  // PRESS_MS however long the hold was.
  Xdotool("keydown" + names + " sleep " + Seconds(milliseconds) + " keyup" + names + " sleep " + Seconds(PRESS_MS));
}

void RealGame::Type(const std::string& text) {
  // xdotool knows punctuation keys by their names only.
  const auto keyName = [](char c) -> std::string {
    switch (c) {
      case ' ': return "space";
      case '.': return "period";
      case ':': return "colon";
      default: return std::string(1, c);
    }
  };
  // One full press per character, so a doubled letter arrives as two separate keys; each takes
  // about 0.4 s.
  for (const char c : text) Press(keyName(c));
}

bool RealGame::AnswerBox(const std::string& title, const std::string& key) {
  const std::string box = WaitForWindowNamed(title);
  if (box.empty()) return false;
  return harness::WaitUntil([&] {
    Xdotool("key --window " + box + " " + key);
    // xwininfo prints nothing on standard output for an id that no longer exists, which is how the
    // box is known to be gone.
    return CommandOutput("xwininfo -id " + box + " 2>/dev/null").empty();
  }, std::chrono::milliseconds(300));
}

void RealGame::Raise() {
  constexpr int A_FEW_FRAMES_MS = 200;
  Xdotool("windowraise " + window_ + " windowfocus --sync " + window_);
  Sleep(A_FEW_FRAMES_MS);
}

void RealGame::Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

Screenshot RealGame::Shoot(const std::string& name) {
  Screenshot shot;
  const fs::path folder = fs::path(DURNAVEL_BINARY_DIR) / "screenshots" / "e2e";
  fs::create_directories(folder);
  shot.file_ = folder / (name + ".png");
  const fs::path raw = home_ / "shot.rgb";
  // import writes the PNG that is kept, and convert unpacks it into bare RGB bytes, so no PNG
  // decoder is needed here.
  CommandOutput("import -window " + window_ + " " + shot.file_.string() + " && convert " + shot.file_.string() +
                " -depth 8 rgb:" + raw.string());
  const std::string bytes = ReadText(raw);
  shot.rgb_.assign(bytes.begin(), bytes.end());
  // Only a full picture, 640 * 480 * 3 = 921600 bytes, gets a width.
  shot.width_ = bytes.size() == static_cast<size_t>(WIDTH) * HEIGHT * 3 ? WIDTH : 0;
  return shot;
}

Screenshot RealGame::ShootWhenStill(const std::string& name, int left, int top, int right, int bottom) {
  Screenshot last = Shoot(name);
  return ShootWhen(name, [&](const Screenshot& shot) {
    const bool still = shot.DifferingPixels(last, left, top, right, bottom) == 0;
    // Each picture is compared with the one just before it, not with the first, so a slow slide
    // counts as movement until it stops.
    last = shot;
    return still;
  });
}

bool RealGame::Running() {
  if (pid_ <= 0 || status_ != -1) return false;
  int status = 0;
  // waitpid hands out an exit status only once, so it is stored in status_, and later calls return
  // above without asking again.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // A signal is reported as shells do: SIGKILL, 9, gives 137. Neither form can be -1, which stands
  // for "not ended yet".
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

int RealGame::WaitForExit() {
  harness::WaitUntil([&] { return !Running(); }, std::chrono::milliseconds(50));
  return status_;
}

std::string RealGame::StandardError() const { return ReadText(home_ / "stderr.txt"); }

size_t RealGame::AudioBytes() const {
  std::error_code error;
  const auto size = fs::file_size(home_ / "audio.raw", error);
  // Until the audio driver has created its file, the size counts as 0.
  return error ? 0 : size;
}

int RealGame::LoudestSample(size_t from, size_t to) const {
  std::ifstream in(home_ / "audio.raw", std::ios::binary);
  // Rounded down to an even offset so the reading starts on a whole 16-bit sample: 5 becomes 4.
  in.seekg(static_cast<std::streamoff>(from & ~size_t{1}));
  std::vector<char> bytes(to > from ? to - from : 0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  int loudest = 0;
  // Goes by the bytes really read, as the range may reach past the end of the file; an odd last
  // byte is ignored.
  for (size_t i = 0; i + 1 < static_cast<size_t>(in.gcount()); i += 2) {
    // Low byte first. The sample is widened to int before abs, so -32768 gives 32768, which 16
    // bits could not hold.
    const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
    loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  }
  return loudest;
}

}  // namespace harness
