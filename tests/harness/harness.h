// Test harness: sandboxed data folders, the whole game run under a scripted clock and input, a GL scene fixture, and
// headless frame and input helpers.
//
// Every test of every executable begins in the program-start state: the harness's main calls ResetGlobals before each
// test's fixture is made. A test that plays several cases in one body resets between them itself.
//
// A whole-game test runs the real WinMain. The script is a list of steps; each step runs right after a frame has been
// swapped, and the steps that wait (Frames, Wait, Press, Click, ...) let the game draw frames in between:
//
//   harness::Game game;                    // own sandbox: the built Data folder and an empty profile file
//   game.AnswerBox(IDYES)                  // " Chcete Window mód ? " -> play in a window
//       .Frames(2)                         // two frames of FrameLength ms (16 unless changed)
//       .Press(VK_F1)                      // key down, one frame, key up, one frame
//       .Wait(500)                         // 500 ms of frames
//       .Expect([] { return gSceneManager.current == SCENE_MAIN_MENU; }, "main menu after F1")
//       .ExpectPixel(5, 5, {255, 0, 0}, 8, "top-left corner")  // reports the colour it found
//       .Screenshot("after_f1");           // <build>/screenshots/after_f1.png, for a person to look at
//   EXPECT_EQ(game.Run(), 0);              // the script ran out: the harness closed the window (WM_CLOSE)
//
// Time: the tick counter is manual. It starts at StartTicks (1000 unless changed) and moves only inside waiting
// steps, one frame length before each frame they wait for, so frameDelta is exact. Messages a step injects are handled
// before the next frame, so a step that must be seen by a frame (a held key, a held button) waits one frame before
// the matching release: that is what Press and Click do. A frame the game presents inside a step (a scene switch that
// shows "LOADING ...") is counted but runs no step.
//
// Message boxes take the answers given to AnswerBox in order, then answer 0 (a box that cannot be shown); every box is
// logged (platform_test::MessageBoxLog). The default sandbox holds an empty profile file, so loading the profiles
// succeeds and the first box is the display question.
//
// When the script runs out while the game still runs, the harness sends WM_CLOSE (unless the script ends with
// AwaitExit); if the game then does not end, the test fails. When the game ends with steps left, the test fails naming
// the first step that never ran.
//
// A minimised game draws no frames and its message loop sleeps until a message arrives, so a script, which runs only
// after frames, cannot restore it later: Minimise and Restore belong into one run of steps, or use Minimised(ms).
//
// A scene test without WinMain (override Options() for another sandbox):
//
//   class VersusTest : public harness::GlSceneTest {};   // window, context, images, GLInit: the main menu runs
//   TEST_F(VersusTest, ...) {
//     SwitchScene(SCENE_VERSUS);
//     Frames(30);                                        // UpdateScene + RenderScene with frameDelta 16
//     EXPECT_EQ(harness::PixelAt(320, 240), (harness::Rgb{0, 0, 0}));
//   }
//
// Headless (no window, no GL): harness::Frame(delta) runs one UpdateScene, and harness::Key / Char / Mouse go through
// the real WndProc; Click, HoldLeft, PressKey and TypeText below give input as a person would, with frames between:
//
//   class HotKeys : public harness::HeadlessTest {};
//   TEST_F(HotKeys, F2TogglesTheFrameRate) {
//     harness::Key(VK_F2, true);
//     harness::Frame(16);
//     EXPECT_TRUE(gSceneManager.showFps);
//   }
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "click_targets.h"
#include "gfx/colour.h"
#include "platform/services.h"
#include "platform/test_hooks.h"
#include "platform/win32.h"

namespace harness {

// ---- Sandbox ------------------------------------------------------------------------------------------------------

// A new, empty folder under the system's temporary folder, named <prefix>-<random number>; the caller removes it.
std::filesystem::path MakeTempDirectory(const std::string& prefix);

// What a sandbox starts with; by default the build's pictures and sounds and an empty profile file (which loads fine).
// Chain the changes: harness::SandboxOptions().WithoutProfileFile().WithoutImage("Star.tga").
struct SandboxOptions {
  bool images = true;
  bool sounds = true;
  std::set<std::string> missingImages;  // paths under Data/Image, e.g. "Star.tga", "Kruzok/3.tga"
  bool emptyProfileFile = true;

  SandboxOptions& WithoutImages() {
    images = false;
    return *this;
  }
  SandboxOptions& WithoutSounds() {
    sounds = false;
    return *this;
  }
  SandboxOptions& WithoutImage(const std::string& path) {
    missingImages.insert(path);
    return *this;
  }
  SandboxOptions& WithoutProfileFile() {
    emptyProfileFile = false;
    return *this;
  }
};

using Bytes = std::vector<uint8_t>;
// The whole file; empty when there is none.
Bytes ReadBytes(const std::filesystem::path& path);
// The whole file, its folders made first.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// A fresh temporary working directory for one test; the old one comes back when it is destroyed.
class Sandbox {
 public:
  explicit Sandbox(const SandboxOptions& options = {});
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path ProfilePath() const;  // where the game's "data\profiles.dat" lands

  void WriteProfileFile(const std::vector<uint8_t>& bytes) const;
  std::optional<std::vector<uint8_t>> ReadProfileFile() const;  // nullopt when there is no file
  void RemoveProfileFile() const;

 private:
  std::filesystem::path root_;
  std::filesystem::path previousDirectory_;
};

// ---- Waiting for what a real display does ----------------------------------------------------------------------

// Asks `ready` again and again, `pause` apart, until it holds; false when it never did. A wait follows the event it
// waits for, so a loaded machine only makes it longer: the bound, minutes, is there only so that something that never
// comes fails the test instead of hanging it.
bool WaitUntil(const std::function<bool()>& ready, std::chrono::milliseconds pause = std::chrono::milliseconds(5));

// ---- Global state and headless helpers ----------------------------------------------------------------------------

// Everything a test may have touched back to the program-start state: every module of the game (ResetToProgramStart),
// the platform layer's hooks and logs, and the harness's own effect log and pixel source.
void ResetGlobals();

#ifndef _WIN32
// The program's static data (.data and .bss) as main found it, kept by the harness's main before anything runs.
void KeepProgramStartImage();
// Whether [address, address + size) lies in that image: objects outside it are read-only once the program runs.
bool InProgramStartImage(const void* address, size_t size);
// The bytes of that range in the image.
std::vector<uint8_t> ProgramStartBytes(const void* address, size_t size);
#endif

// Fixture for headless tests: global state reset before and after each test.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }
};

// One UpdateScene with frameDelta = deltaMs, as the main loop would run it, without drawing.
void Frame(uint32_t deltaMs = 16);

// Window messages straight into the real WndProc (to gGlWindow.window, null when no window exists).
LRESULT Key(int virtualKey, bool down);
LRESULT Char(uint8_t character);
LRESULT Mouse(UINT message, int32_t x, int32_t y);  // WM_MOUSEMOVE, WM_LBUTTONDOWN, ... at client (x, y)

// The character a key press types, as the platform layer posts it after WM_KEYDOWN; 0 for keys that type nothing.
uint8_t TypedCharacter(int virtualKey);
// The key that types a character on its own, 0 when no single key does (a capital letter comes from its letter key).
int KeyForCharacter(char character);

// ---- Headless input as a person gives it ----------------------------------------------------------------------------
// Through the real window procedure, with frames of UpdateScene in between where a person's hand takes time.

void SetFrameDelta(uint32_t milliseconds);
void Frames(int count, uint32_t deltaMs = 16);
// Long enough frames for every slide in progress to end.
void SettleSlides();
void MoveMouse(Point at);
void PressLeft(Point at);
void ReleaseLeft(Point at);
// Move, press, one frame, release, one frame.
void Click(Point at);
// Press, that many frames, release, one frame.
void HoldLeft(Point at, int frames);
// Key down with the character it types, one frame, key up, one frame.
void PressKey(int virtualKey);
// A key down followed by the character it types, no frame: what a frame sees of a key pressed in it.
void TypeKey(int virtualKey, uint8_t character);
// Per character: its key with that character, one frame, key up, one frame; a bare WM_CHAR and one frame for a
// character no single key types.
void TypeText(const std::string& text);

// ---- Sound effects played ----------------------------------------------------------------------------------------

// Over SDL only: they read the layer's sound log, and on Windows the sounds go straight to the system.
#ifndef _WIN32
// The effect ids (SFX_...) played since the test began or since ForgetEffects, in order.
std::vector<int32_t> PlayedEffects();
int32_t CountEffect(int32_t id);
void ForgetEffects();
#endif  // _WIN32

// ---- Profiles --------------------------------------------------------------------------------------------------------

// A user profile appended with the arrow keys and Ctrl; returns its slot.
int32_t AddUserProfile(const std::string& nickname, int32_t gamesWon = 0, int32_t gamesPlayed = 0, int32_t avatar = 2);
// That many, named "Hrac 1", "Hrac 2", ...
void AddUserProfiles(int32_t count);
// The text a key's name query gives for a key press (what a bound key field shows).
std::string KeyNameOf(int virtualKey);

// ---- Pixels -------------------------------------------------------------------------------------------------------

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

inline bool SameColour(const Colour& a, const Colour& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// True when each channel differs by at most `tolerance` (the 16-bit modes round colours).
bool Near(const Rgb& actual, const Rgb& expected, int tolerance = 8);

// Where PixelAt and SaveScreenshot read; the back buffer unless told otherwise. While the layer draws the game into
// its offscreen 640 x 480 picture (whenever the GL context can), they read that picture whichever is chosen: it holds
// the frame being drawn in a GlSceneTest, and in a Game script the frame just swapped. Drawn straight into the window,
// Mesa's software renderer under Xvfb swaps by copying, so the back buffer keeps the picture, while its front buffer
// reads back black. platform_test::PresentedPicture shows the window's own pixels, scaled.
enum class PixelSource { Front, Back };
void ReadPixelsFrom(PixelSource source);

// The colour at virtual-screen (x, y), y down.
Rgb PixelAt(int32_t x, int32_t y);

// Writes the whole 640 x 480 picture as PNG; returns the path, <build>/screenshots/<name>.png.
std::filesystem::path SaveScreenshot(const std::string& name);

// FNV-1a over the whole 640 x 480 picture, row by row from the top: one number that pins a screen to the last pixel.
uint64_t PictureHash();

// Fails unless the picture's hash is `pinned`; a changed picture is saved as <name>.png for a person to look at, and
// the failure names its hash, to pin once the change is seen to be right.
void ExpectPicture(const std::string& name, uint64_t pinned);

// ---- The whole game -----------------------------------------------------------------------------------------------

// Over SDL only: the script runs from the layer's swap hook and injects into its message queue.
#ifndef _WIN32

class Game {
 public:
  explicit Game(const SandboxOptions& options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Sandbox& Files() { return sandbox_; }

  // Set-up, before Run.

  // The next message box's answer (IDYES, IDNO, IDOK, or 0 as for a box that could not be shown).
  Game& AnswerBox(int answer);
  // The tick count when WinMain starts (1000 unless set).
  Game& StartTicks(uint32_t ticks);
  Game& FailAt(platform_test::FailPoint point);
  Game& DisplayModeAccepted(bool accepted);

  // Steps, in order.

  // The clock step of the waiting steps that follow (16 ms unless set).
  Game& FrameLength(uint32_t milliseconds);
  Game& Frames(int count);
  // Frames until exactly that much time has passed; the last frame may be shorter.
  Game& Wait(uint32_t milliseconds);
  // WM_KEYDOWN with the key's lParam, followed by the WM_CHAR the key types, if any.
  Game& KeyDown(int virtualKey);
  Game& KeyUp(int virtualKey);
  // KeyDown, one frame, KeyUp, one frame.
  Game& Press(int virtualKey);
  // Per character: its key with that character, one frame, key up, one frame (a bare WM_CHAR and one frame for a
  // character no single key types).
  Game& Type(const std::string& text);
  // Mouse steps take virtual-screen coordinates.
  Game& MoveMouse(int32_t x, int32_t y);
  Game& MouseDown(int32_t x, int32_t y);
  Game& MouseUp(int32_t x, int32_t y);
  // Move and press, one frame, release, one frame.
  Game& Click(int32_t x, int32_t y);
  Game& MoveMouse(Point at) { return MoveMouse(at.x, at.y); }
  Game& MouseDown(Point at) { return MouseDown(at.x, at.y); }
  Game& Click(Point at) { return Click(at.x, at.y); }
  Game& Message(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_CLOSE, as the caption's close box or Alt+F4 send it.
  Game& Close();
  // WM_SIZE SIZE_MINIMIZED: no frame runs until a Restore.
  Game& Minimise();
  // WM_SIZE SIZE_RESTORED with the 640 x 480 client size.
  Game& Restore();
  // Minimise, the clock moves on by that much, Restore: all before the next frame, which the step waits for.
  Game& Minimised(uint32_t milliseconds);
  Game& Do(std::function<void()> action, std::string what = "action");
  Game& Expect(std::function<bool()> condition, std::string what);
  // The pixel at virtual-screen (x, y) is within `tolerance` of `colour` in every channel.
  Game& ExpectPixel(int32_t x, int32_t y, Rgb colour, int tolerance, std::string what);
  Game& Screenshot(const std::string& name);
  // ExpectPicture on the frame just swapped.
  Game& ExpectPicture(const std::string& name, uint64_t pinned);
  // The last step: the game must end by itself (F5, a failure), not by the harness's WM_CLOSE.
  Game& AwaitExit();

  // Runs WinMain with the script; returns its exit code.
  int Run();

  // Frames swapped so far (presented loading frames included).
  int SwapCount() const { return swaps_; }
  // The manual tick count.
  uint32_t Now() const;

 private:
  struct Step {
    std::string what;
    std::function<bool()> run;  // true when done; false to let one more frame run first
    bool waitsForExit = false;  // AwaitExit: never done, and left over when the game ends
  };

  Game& Add(std::string what, std::function<bool()> run);
  Game& Inject(std::string what, UINT message, WPARAM wParam, LPARAM lParam);
  Game& TypeCharacter(uint8_t character);  // a bare WM_CHAR; nothing for 0
  void OnSwap();
  void OnScriptEnd();

  Sandbox sandbox_;
  std::vector<int> answers_;
  uint32_t startTicks_ = 1000;
  uint32_t frameLength_ = 16;
  std::deque<Step> steps_;
  int swaps_ = 0;
  int swapsAfterScript_ = -1;  // -1 while the script runs
  bool inStep_ = false;
};

#endif  // _WIN32

// ---- A GL scene without WinMain -----------------------------------------------------------------------------------

// The game's window opened with WinMain's own start-up steps, in window mode, from the Data folder under the working
// directory: the resources (images and profiles), the window record, the window class, the GL window, GLInit (so the
// main menu is the current scene), shown and active. Message boxes are scripted (answer 0, logged), so a missing profile
// file stops nothing. False at the first step that fails; windowMade says whether there is a window to close.
bool OpenWindowedGame(bool& windowMade);
// The same in either display mode; full screen falls back to a window as the game does when it is refused.
bool OpenGame(bool fullScreen, bool& windowMade);

// Fixture: a window and GL context set up by OpenWindowedGame in a sandbox, so the main menu is the current scene.
// Frames run UpdateScene and RenderScene with a chosen frameDelta; nothing is swapped.
class GlSceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Frame(uint32_t deltaMs = 16);
  void Frames(int count, uint32_t deltaMs = 16);
  void Render();  // RenderScene alone, without advancing time

  virtual SandboxOptions Options() const { return {}; }
  Sandbox& Files() { return *sandbox_; }

 private:
  std::optional<Sandbox> sandbox_;
  bool windowUp_ = false;
};

}  // namespace harness
