// The real game executable, run in its own process on a private virtual X display and played with xdotool: real X
// events through SDL, screenshots of its window, and what it played through SDL's disk audio driver.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"

namespace harness {

// The executable under test: $DURNAVEL_GAME when set (an installed game), else the one in the build folder.
std::string GamePath();

// One virtual X server for the whole test process (an OwnDisplay), started on first use; every game and xdotool
// call uses it.
const std::string& PrivateDisplay();

// A 640 x 480 picture of the game window, also kept as <build>/screenshots/e2e/<name>.png.
class Screenshot {
 public:
  Rgb At(int x, int y) const;  // black outside the picture
  // Each channel within `tolerance` of the expected colour.
  bool Near(int x, int y, Rgb expected, int tolerance = 12) const;
  // How many pixels of the rectangle [left, right) x [top, bottom) differ clearly from the other picture.
  int DifferingPixels(const Screenshot& other, int left, int top, int right, int bottom) const;
  const std::filesystem::path& File() const { return file_; }

 private:
  friend class RealGame;
  std::vector<uint8_t> rgb_;
  int width_ = 0;
  std::filesystem::path file_;
};

struct LaunchOptions {
  std::vector<std::string> arguments;
  std::filesystem::path workingDirectory = "/";
  bool asUnprivilegedUser = false;  // when the test runs as root, the game runs as "nobody", so permissions apply
  // A command that execs the game in turn, keeping its process id (as `ip netns exec NS` does).
  std::vector<std::string> launcher;
  std::string executable;  // empty for GamePath()
};

class RealGame {
 public:
  // Starts the game in its own folder `home` (its HOME and the disk audio file's folder).
  RealGame(const std::filesystem::path& home, const LaunchOptions& options);
  ~RealGame();  // a game still running is killed
  RealGame(const RealGame&) = delete;
  RealGame& operator=(const RealGame&) = delete;

  // Waits for the game window to be shown; false when it never is.
  bool WaitForWindow();
  // The X id of a window with this title (as xwininfo reads it, UTF-8 too) once it shows; "" when the game ends
  // without one.
  std::string WaitForWindowNamed(const std::string& title);

  // Real pointer and keyboard: positions are in the window's 640 x 480 picture. Presses are held briefly, as a
  // person holds them, because the game looks at its input once a frame.
  void Click(int x, int y);
  void MoveMouse(int x, int y);
  void Click(Point at) { Click(at.x, at.y); }
  void MoveMouse(Point at) { MoveMouse(at.x, at.y); }
  void Press(const std::string& key);
  void Hold(const std::string& key, int milliseconds);
  void HoldTogether(const std::vector<std::string>& keys, int milliseconds);
  void Type(const std::string& text);
  // Answers the message box with this title by a key press in it, again until the box is gone (a box that is still
  // being mapped drops keys); false when no such box shows or it stays.
  bool AnswerBox(const std::string& title, const std::string& key);
  static void Sleep(int milliseconds);
  // Puts the window above the others, gives it the keyboard and lets the game draw what was covered: clicks and
  // pictures reach only what no other window covers.
  void Raise();

  Screenshot Shoot(const std::string& name);
  // Raises the window and shoots until `ready` holds for a picture; the last picture either way. Raised before every
  // picture, because another game's window may come over it at any time (SDL raises a window once its message box
  // is gone, which on a busy machine can be seconds after the box left the screen). The waits here follow what they
  // wait for (harness::WaitUntil), so a busy machine makes them longer, never a failure.
  template <class Predicate>
  Screenshot ShootWhen(const std::string& name, Predicate ready);
  // A screen's buttons slide in before they take clicks: waits until two pictures in a row are the same in the
  // rectangle [left, right) x [top, bottom), however long a busy machine makes the slide; the last picture.
  Screenshot ShootWhenStill(const std::string& name, int left, int top, int right, int bottom);

  // Exit status once the process ends, or -1 when it never does.
  int WaitForExit();
  bool Running();
  std::string StandardError() const;

  // Bytes the disk audio driver has written so far, and the loudest sample in bytes [from, to).
  size_t AudioBytes() const;
  int LoudestSample(size_t from, size_t to) const;

 private:
  std::string Xdotool(const std::string& arguments);
  std::filesystem::path home_;
  pid_t pid_ = -1;
  int status_ = -1;
  std::string window_;
};

template <class Predicate>
Screenshot RealGame::ShootWhen(const std::string& name, Predicate ready) {
  Screenshot shot;
  harness::WaitUntil([&] {
    Raise();
    shot = Shoot(name);
    return ready(shot);
  }, std::chrono::milliseconds(250));
  return shot;
}

}  // namespace harness
