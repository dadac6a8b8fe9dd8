// The running game: frame timing, minimising, the display toggle and the ways to quit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/input_state.h"
#include "app/scene_manager.h"
#include "harness/harness.h"

namespace {

// Looks for a whole, exact entry anywhere in the log; it says nothing about how often or in what
// order entries came.
bool SoundLogHas(const std::string& entry) {
  const auto& log = platform_test::SoundLog();
  return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST(MainLoop, FrameDeltasFollowTheTickCounterAcrossItsWrap) {
  harness::Game game;
  // The start is 8 ms short of the wrap, so a 16 ms frame ends at tick 8, and 8 - 0xFFFFFFF8 is 16
  // in unsigned arithmetic. Waiting 12 ms with 5 ms frames goes 8, 13, 18, 20: the last frame is
  // cut to 2 ms.
  game.AnswerBox(IDYES)
      .StartTicks(0xFFFFFFF8u)
      .FrameLength(16)
      .Frames(1)
      .Expect([] { return gFrameClock.frameStart == 8 && gFrameClock.frameDelta == 16; }, "16 ms across the wrap")
      .FrameLength(5)
      .Wait(12)
      .Expect([] { return gFrameClock.frameStart == 20 && gFrameClock.frameDelta == 2; },
              "Wait ends on the exact time");
  EXPECT_EQ(game.Run(), 0);
}

TEST(MainLoop, TheFirstFrameAfterARestoreCarriesTheWholePause) {
  harness::Game game;
  // The chain below only records steps, which run inside Run(). The counter is therefore captured
  // by reference and must outlive that call.
  int swapsBefore = 0;
  game.AnswerBox(IDYES)
      .Frames(3)
      .Do([&] { swapsBefore = game.SwapCount(); })
      .Minimised(5000)
      .Expect([&] { return game.SwapCount() == swapsBefore + 1; }, "one frame after the restore")
      .Expect([] { return gFrameClock.frameDelta == 5000 && gGlWindow.active; }, "its delta covers the pause");
  EXPECT_EQ(game.Run(), 0);
}

TEST(MainLoop, F1RebuildsTheWindowInTheOtherModeAndLandsOnTheMainMenu) {
  harness::Game game;
  // The match is started first because a game already on the main menu could not show that the
  // rebuild leads there, nor that it leaves the old scene properly.
  game.AnswerBox(IDYES)
      .DisplayModeAccepted(true)
      .Frames(2)
      .Do([] { SwitchScene(SCENE_MATCH); }, "start a match")
      .Frames(2)
      .Press(VK_F1)
      .Expect([] { return gSceneManager.current == SCENE_MAIN_MENU; }, "main menu")
      .Expect([] { return gSceneManager.previous == SCENE_MATCH; }, "the match was the previous scene")
      .Expect([] { return platform_test::CurrentWindow().fullScreen && gGlWindow.fullScreen; }, "now full screen")
      .Expect([] { return SoundLogHas("mci:stop Data/Sound/pozadie.wav"); }, "leaving the match stopped its music")
      .Expect([] { return !gInputState.keyLatch[VK_F1]; }, "the release reached the new window")
      .Press(VK_F1)
      .Expect([] { return !platform_test::CurrentWindow().fullScreen; }, "back in a window");
  EXPECT_EQ(game.Run(), 0);
  // Only the display question at the start; neither F1 press asks anything.
  EXPECT_EQ(platform_test::MessageBoxLog().size(), 1u);
}

TEST(MainLoop, AFailedRebuildAfterF1EndsNormallyAndSavesTheProfiles) {
  harness::Game game(harness::SandboxOptions().WithoutProfileFile());
  // The missing profile file brings up a box of its own before the display question, hence two
  // answers in that order. The failure is armed after the first frame, so the start-up context
  // succeeds and only the rebuild meets it.
  game.AnswerBox(IDOK)
      .AnswerBox(IDYES)
      .DisplayModeAccepted(true)
      .Frames(1)
      .Do([] { platform_test::SetFailure(platform_test::FailPoint::CreateContext, true); }, "break the next context")
      .KeyDown(VK_F1)
      .AwaitExit();
  EXPECT_EQ(game.Run(), 0);
  // Three boxes: the missing file, the display question and the failed window. This has to be an
  // ASSERT, because back() on an empty log would be undefined.
  ASSERT_EQ(platform_test::MessageBoxLog().size(), 3u);
  EXPECT_EQ(platform_test::MessageBoxLog().back().text, "Chyba CreateGLWin !");
  EXPECT_TRUE(game.Files().ReadProfileFile().has_value());
}

TEST(MainLoop, ClosingTheWindowAndF5BothQuitWithZeroAndSaveTheProfiles) {
  struct Case {
    const char* what;
    // Adds the case's own ending to a script that already holds the common start, so it must run
    // before Run().
    std::function<void(harness::Game&)> quit;
  };
  const Case cases[] = {
      {"WM_CLOSE", [](harness::Game& game) { game.Close().AwaitExit(); }},
      {"F5", [](harness::Game& game) { game.KeyDown(VK_F5).AwaitExit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game without a profile file for each case, so a file found afterwards can only come
    // from that run's save.
    harness::Game game(harness::SandboxOptions().WithoutProfileFile());
    game.AnswerBox(IDOK).AnswerBox(IDYES).Frames(2);
    c.quit(game);
    EXPECT_EQ(game.Run(), 0);
    EXPECT_TRUE(game.Files().ReadProfileFile().has_value());
    EXPECT_FALSE(platform_test::CurrentWindow().exists);
  }
}

// The final clean-up's save shows nothing on screen, so its failure is named on standard error with its reason.
TEST(MainLoop, AFailedSaveAtTheEndIsReportedOnStandardErrorOnly) {
  harness::Game game;
  // The save goes through a temporary name made of the profile path, ".new" and the process id. A
  // directory under that name makes it fail, and getpid() matches because the game runs inside the
  // test's own process.
  const std::filesystem::path blocker = game.Files().ProfilePath().string() + ".new" + std::to_string(getpid());
  game.AnswerBox(IDYES).Frames(1).Do([&blocker] { std::filesystem::create_directory(blocker); }, "block the save");
  // Capturing starts before Run() because the final save, and so its error message, happens inside
  // that call.
  testing::internal::CaptureStderr();
  EXPECT_EQ(game.Run(), 0);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("profiles.dat"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Is a directory"), std::string::npos) << errors;
  EXPECT_EQ(platform_test::MessageBoxLog().size(), 1u) << "only the display question";
}

}  // namespace
