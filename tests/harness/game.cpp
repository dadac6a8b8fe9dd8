// Runs the real WinMain with a script of steps executed after each swapped frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "app/shell.h"
#include "harness.h"

namespace harness {
namespace {
// Frames the game may still draw after the script has closed it before the test gives up on it.
constexpr int FRAMES_TO_QUIT = 600;

// Counts frames the game should not have drawn any more; fails once and asks it to quit, and gives up on a game that
// does not even quit then.
void ExpectQuitWithin(int framesSoFar, const char* situation) {
  // Callers pass a count that grows by one per frame, so testing for equality reports the failure
  // only once, at frame 600. Frames 601 to 1200 leave the game time to act on the quit request,
  // and frame 1201 aborts the whole test program.
  if (framesSoFar == FRAMES_TO_QUIT) {
    ADD_FAILURE() << "the game still runs " << FRAMES_TO_QUIT << " frames " << situation;
    RequestQuit();
  } else if (framesSoFar > 2 * FRAMES_TO_QUIT) {
    std::abort();
  }
}

// The casts keep the low 16 bits of each coordinate, so -1 is packed as 0xFFFF and reads back as
// -1 when the receiver takes the word as signed.
LPARAM PointerLParam(int32_t x, int32_t y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

}  // namespace

// The sandbox member is built before this body runs, so the reset already happens inside the
// temporary folder. The destructor mirrors this: it resets first, and the sandbox goes afterwards.
Game::Game(const SandboxOptions& options) : sandbox_(options) { ResetGlobals(); }

Game::~Game() { ResetGlobals(); }

Game& Game::AnswerBox(int answer) {
  answers_.push_back(answer);
  return *this;
}

Game& Game::StartTicks(uint32_t ticks) {
  startTicks_ = ticks;
  return *this;
}

// Takes effect at once, while the chain is being built, and not at its place among the steps. The
// same goes for DisplayModeAccepted.
Game& Game::FailAt(platform_test::FailPoint point) {
  platform_test::SetFailure(point, true);
  return *this;
}

Game& Game::DisplayModeAccepted(bool accepted) {
  platform_test::ForceDisplayModeResult(accepted);
  return *this;
}

Game& Game::Add(std::string what, std::function<bool()> run) {
  steps_.push_back({std::move(what), std::move(run)});
  return *this;
}

Game& Game::FrameLength(uint32_t milliseconds) {
  // The length changes when the script reaches this step, so only waiting steps after it see the
  // new value.
  return Add("frame length " + std::to_string(milliseconds), [this, milliseconds] {
    frameLength_ = milliseconds;
    return true;
  });
}

Game& Game::Frames(int count) {
  // Frames(2) moves the clock and returns false after two swaps, then returns true on the third,
  // where the next step runs at once. The count must not be negative, as only an exact 0 ends the
  // step.
  return Add(std::to_string(count) + " frames", [this, left = count]() mutable {
    if (left == 0) return true;
    --left;
    platform_test::AdvanceTicks(frameLength_);
    return false;
  });
}

Game& Game::Wait(uint32_t milliseconds) {
  return Add("wait " + std::to_string(milliseconds) + " ms", [this, left = milliseconds]() mutable {
    if (left == 0) return true;
    // With 16 ms frames, Wait(40) advances 16, 16 and 8. A frame length of 0 would never use up
    // the remainder, so the whole wait is then taken in one frame.
    const uint32_t step = frameLength_ == 0 ? left : std::min(frameLength_, left);
    left -= step;
    platform_test::AdvanceTicks(step);
    return false;
  });
}

Game& Game::Inject(std::string what, UINT message, WPARAM wParam, LPARAM lParam) {
  // An injected message finishes its step at once, so consecutive injections are all queued after
  // the same swap, in script order.
  return Add(std::move(what), [message, wParam, lParam] {
    platform_test::InjectMessage(message, wParam, lParam);
    return true;
  });
}

Game& Game::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  return Inject("message " + std::to_string(message), message, wParam, lParam);
}

Game& Game::KeyDown(int virtualKey) {
  Inject("key down " + std::to_string(virtualKey), WM_KEYDOWN, static_cast<WPARAM>(virtualKey),
         platform_test::KeyMessageLParam(virtualKey, false));
  return TypeCharacter(TypedCharacter(virtualKey));
}

Game& Game::KeyUp(int virtualKey) {
  return Inject("key up " + std::to_string(virtualKey), WM_KEYUP, static_cast<WPARAM>(virtualKey),
                platform_test::KeyMessageLParam(virtualKey, true));
}

Game& Game::TypeCharacter(uint8_t character) {
  if (character == 0) return *this;
  return Inject("character " + std::to_string(character), WM_CHAR, character, 1);
}

Game& Game::Press(int virtualKey) { return KeyDown(virtualKey).Frames(1).KeyUp(virtualKey).Frames(1); }

Game& Game::Type(const std::string& text) {
  for (const char character : text) {
    // KeyDown is not used here because it would type the key's own character: for 'A' it would
    // send 'a'. Sending the two messages separately keeps the capital.
    const int key = KeyForCharacter(character);
    if (key == 0) {
      TypeCharacter(static_cast<uint8_t>(character)).Frames(1);
      continue;
    }
    Inject("key down " + std::to_string(key), WM_KEYDOWN, static_cast<WPARAM>(key),
           platform_test::KeyMessageLParam(key, false));
    TypeCharacter(static_cast<uint8_t>(character)).Frames(1).KeyUp(key).Frames(1);
  }
  return *this;
}

Game& Game::MoveMouse(int32_t x, int32_t y) { return Inject("mouse move", WM_MOUSEMOVE, 0, PointerLParam(x, y)); }

Game& Game::MouseDown(int32_t x, int32_t y) { return Inject("mouse down", WM_LBUTTONDOWN, 0, PointerLParam(x, y)); }

Game& Game::MouseUp(int32_t x, int32_t y) { return Inject("mouse up", WM_LBUTTONUP, 0, PointerLParam(x, y)); }

Game& Game::Click(int32_t x, int32_t y) { return MoveMouse(x, y).MouseDown(x, y).Frames(1).MouseUp(x, y).Frames(1); }

Game& Game::Close() { return Inject("close", WM_CLOSE, 0, 0); }

Game& Game::Minimise() { return Inject("minimise", WM_SIZE, SIZE_MINIMIZED, 0); }

Game& Game::Restore() {
  // WM_SIZE carries the width in the low word and the height in the high word, the same layout as
  // a pointer position.
  return Inject("restore", WM_SIZE, SIZE_RESTORED, PointerLParam(DISPLAY_MODE_WIDTH, DISPLAY_MODE_HEIGHT));
}

Game& Game::Minimised(uint32_t milliseconds) {
  Minimise();
  Add("minimised for " + std::to_string(milliseconds) + " ms", [milliseconds] {
    platform_test::AdvanceTicks(milliseconds);
    return true;
  });
  Restore();
  // The exchange returns false the first time and true the second, which holds the script for
  // exactly one frame. The clock does not move again for that frame.
  return Add("the frame after the restore", [waited = false]() mutable { return std::exchange(waited, true); });
}

Game& Game::Do(std::function<void()> action, std::string what) {
  return Add(std::move(what), [action = std::move(action)] {
    action();
    return true;
  });
}

Game& Game::Expect(std::function<bool()> condition, std::string what) {
  // The text is copied into the lambda, not moved, because the other argument reads it too and the
  // order in which arguments are evaluated is not fixed. A failed condition is recorded and the
  // script goes on.
  return Add("expect " + what, [this, condition = std::move(condition), what] {
    EXPECT_TRUE(condition()) << what << " (after swap " << swaps_ << ", tick " << Now() << ")";
    return true;
  });
}

Game& Game::ExpectPixel(int32_t x, int32_t y, Rgb colour, int tolerance, std::string what) {
  return Add("expect pixel " + what, [this, x, y, colour, tolerance, what] {
    const Rgb actual = PixelAt(x, y);
    EXPECT_TRUE(Near(actual, colour, tolerance))
        << what << ": " << actual << " at (" << x << ", " << y << "), expected " << colour << " (after swap " << swaps_
        << ")";
    return true;
  });
}

Game& Game::Screenshot(const std::string& name) {
  return Add("screenshot " + name, [name] {
    SaveScreenshot(name);
    return true;
  });
}

Game& Game::ExpectPicture(const std::string& name, uint64_t pinned) {
  return Add("expect picture " + name, [name, pinned] {
    // The qualified name is needed: inside the class, the plain name would find this member
    // instead of the free function.
    harness::ExpectPicture(name, pinned);
    return true;
  });
}

Game& Game::AwaitExit() {
  // This step never reports itself done, so it stays at the front of the queue and no step added
  // after it can run.
  Add("the game ends by itself", [frames = 0]() mutable {
    ExpectQuitWithin(++frames, "into AwaitExit");
    return false;
  });
  steps_.back().waitsForExit = true;
  return *this;
}

uint32_t Game::Now() const { return GameTickCount(); }

void Game::OnSwap() {
  ++swaps_;
  // A step that makes the game present a frame (a scene switch showing "LOADING ...") must not run itself again.
  if (inStep_) return;
  // From 0 upwards the script has run out and WM_CLOSE is already queued, so later swaps are only
  // counted.
  if (swapsAfterScript_ >= 0) return OnScriptEnd();
  // Runs steps until one asks for another frame. An empty script falls straight through and closes
  // the game after its first swap.
  while (!steps_.empty()) {
    inStep_ = true;
    const bool done = steps_.front().run();
    inStep_ = false;
    if (!done) return;
    // Removed only after it has returned, since popping it earlier would destroy the function
    // while it runs.
    steps_.pop_front();
  }
  swapsAfterScript_ = 0;
  platform_test::InjectMessage(WM_CLOSE, 0, 0);
}

void Game::OnScriptEnd() { ExpectQuitWithin(++swapsAfterScript_, "after the script closed it"); }

int Game::Run() {
  platform_test::UseManualTicks(startTicks_);
  platform_test::IgnoreRealInput(true);
  platform_test::ScriptMessageBoxes(answers_);
  platform_test::SetSwapHook([this] { OnSwap(); });
  const int exitCode = WinMain(nullptr, nullptr, nullptr, 0);
  // The hook holds a pointer to this object, so it is taken out as soon as WinMain returns.
  platform_test::SetSwapHook(nullptr);
  platform_test::IgnoreRealInput(false);
  // Finished steps have been popped, so the front one is where the script stopped. A wait cut
  // short halfway is reported as well.
  if (!steps_.empty() && !steps_.front().waitsForExit)
    ADD_FAILURE() << "the game ended before the step \"" << steps_.front().what << "\" ran";
  return exitCode;
}

}  // namespace harness
