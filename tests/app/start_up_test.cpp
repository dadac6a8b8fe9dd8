// Start-up as a user meets it: the failure boxes and exit codes, and the display question's answers.
#include <gtest/gtest.h>

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/random.h"
#include "harness/harness.h"

namespace {

using platform_test::FailPoint;

// What a message box is expected to show. The type is the whole flag word, so the icon and the
// buttons are both compared.
struct Box {
  std::string text;
  std::string caption;
  UINT type;
};

const Box PROFILES_UNREADABLE{"Nepodarilo sa nacitat profily a nastavenia!", "Chyba", MB_ICONERROR};
// A split string ends a hex escape before a letter that is also a hex digit.
const Box DISPLAY_QUESTION{" Chcete Window m\xF3" "d ? ", "Start FullScreen?", MB_ICONQUESTION | MB_YESNO};
// The texts are compared as bytes, and each accented letter is a single byte here, not the two
// that UTF-8 would need.
const Box INIT_FAILED{"Zlyhala inicializ\xE1" "cia !", "Error", MB_ICONWARNING};
const Box REGISTRATION_FAILED{"Registr\xE1" "cia okna zlyhala!", "Error", MB_ICONWARNING};
const Box WINDOW_FAILED{"Chyba CreateGLWin !", "Error", MB_ICONWARNING};
// A type without a button flag gives a box with just an OK button, because MB_OK is 0.
const Box MODE_REFUSED{"Zmena m\xF3" "du zlyhala.\nNastavuje sa Windows m\xF3" "d.", "Error", MB_ICONWARNING};

// The boxes up to the display question, when there is no profile file, and then one more.
std::vector<Box> AfterQuestion(std::optional<Box> last = std::nullopt) {
  // The order counts, because ExpectBoxes compares the log entry by entry.
  std::vector<Box> boxes = {PROFILES_UNREADABLE, DISPLAY_QUESTION};
  if (last) boxes.push_back(*last);
  return boxes;
}

// The size is asserted first: on a mismatch the function returns before the loop could index past
// the end of the shorter list. That return does not end the calling test, which goes on with its
// other checks.
void ExpectBoxes(const std::vector<Box>& expected) {
  const auto& log = platform_test::MessageBoxLog();
  ASSERT_EQ(log.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log[i].text, expected[i].text) << "box " << i;
    EXPECT_EQ(log[i].caption, expected[i].caption) << "box " << i;
    EXPECT_EQ(log[i].type, expected[i].type) << "box " << i;
  }
}

struct FailureCase {
  const char* what;
  const char* missingImage;  // null: all there
  // Empty when no platform call is made to fail.
  std::optional<FailPoint> failPoint;
  std::vector<Box> boxes;
  int exitCode;
  bool profilesSaved;
  int cursorCounter;  // 0 or more: the system pointer is visible again
};

// Every case starts without a profile file: the "cannot read" box shows that the profile step ran, and a file after the
// run shows that the profiles were saved.
TEST(StartUp, FailuresShowTheirBoxAndEndAsTheyShould) {
  // A missing image ends the start before the profile step, so its box stands alone, nothing is
  // saved and the exit code is -1. The platform failures come after the question, with the
  // profiles saved; a failed class registration gives -1, a failed window 0. After the run without
  // a failure the pointer counter is still -1, which means hidden.
  const std::vector<FailureCase> cases = {
      {"an image is missing", "Star.tga", {}, {INIT_FAILED}, -1, false, 0},
      {"a ring frame is missing", "Kruzok/3.tga", {}, {INIT_FAILED}, -1, false, 0},
      {"no failure", nullptr, {}, AfterQuestion(), 0, true, -1},
      {"class registration", nullptr, FailPoint::RegisterClass, AfterQuestion(REGISTRATION_FAILED), -1, true, 0},
      {"window", nullptr, FailPoint::CreateWindow, AfterQuestion(WINDOW_FAILED), 0, true, 0},
      {"device context", nullptr, FailPoint::GetDC, AfterQuestion(WINDOW_FAILED), 0, true, 0},
      {"pixel format choice", nullptr, FailPoint::ChoosePixelFormat, AfterQuestion(WINDOW_FAILED), 0, true, 0},
      {"pixel format", nullptr, FailPoint::SetPixelFormat, AfterQuestion(WINDOW_FAILED), 0, true, 0},
      {"rendering context", nullptr, FailPoint::CreateContext, AfterQuestion(WINDOW_FAILED), 0, true, 0},
      {"current context", nullptr, FailPoint::MakeCurrent, AfterQuestion(WINDOW_FAILED), 0, true, 0},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    harness::SandboxOptions files = harness::SandboxOptions().WithoutProfileFile();
    // WithoutImage changes the options object in place, so its result can be ignored.
    if (c.missingImage) files.WithoutImage(c.missingImage);
    harness::Game game(files);
    // The answers are used in the order of the boxes: OK for the unreadable profiles, then Yes for
    // the display question.
    game.AnswerBox(IDOK).AnswerBox(IDYES);
    if (c.failPoint) game.FailAt(*c.failPoint);
    testing::internal::CaptureStderr();
    EXPECT_EQ(game.Run(), c.exitCode);
    const std::string errors = testing::internal::GetCapturedStderr();
    // The box does not say which image is missing, so standard error has to name its path.
    if (c.missingImage) {
      EXPECT_NE(errors.find(std::string("Data/Image/") + c.missingImage), std::string::npos) << errors;
    }
    ExpectBoxes(c.boxes);
    EXPECT_EQ(game.Files().ReadProfileFile().has_value(), c.profilesSaved);
    EXPECT_EQ(platform_test::CursorCounter(), c.cursorCounter);
    // No window may be left behind, even where the failure comes after the window was created, as
    // with the device context.
    EXPECT_FALSE(platform_test::CurrentWindow().exists);
  }
}

TEST(StartUp, OnlyYesToTheDisplayQuestionGivesAWindow) {
  struct Case {
    int answer;
    bool fullScreen;
  };
  // The answer 0 is neither Yes nor No and counts as No, so it leads to full screen.
  for (const Case c : {Case{IDYES, false}, Case{IDNO, true}, Case{0, true}}) {
    SCOPED_TRACE(c.answer);
    harness::Game game;
    game.AnswerBox(c.answer).DisplayModeAccepted(true).Expect(
        [&] {
          const platform_test::WindowInfo window = platform_test::CurrentWindow();
          return gGlWindow.fullScreen == c.fullScreen && window.fullScreen == c.fullScreen && window.visible &&
                 window.clientWidth == 640 && window.clientHeight == 480 && window.title == "Durnavel" &&
                 window.resizable != c.fullScreen;
        },
        "the first window in the chosen mode");
    EXPECT_EQ(game.Run(), 0);
    // This sandbox keeps its profile file, so the box about unreadable profiles does not appear.
    ExpectBoxes({DISPLAY_QUESTION});
  }
}

// The fallback window is grown for its frame like any window, so the whole virtual screen stays visible.
TEST(StartUp, RefusedFullScreenFallsBackToAWholeWindowAndF1TriesAgainLater) {
  harness::Game game;
  // The client area is measured without the frame, so it must be the full 640 x 480 in a window
  // too.
  const auto windowed = [] {
    const platform_test::WindowInfo window = platform_test::CurrentWindow();
    return !window.fullScreen && !gGlWindow.fullScreen && window.clientWidth == 640 && window.clientHeight == 480;
  };
  // After the refusal the wanted mode stays full screen although a window is shown. The first F1
  // therefore flips the wish to a window and adds no box, leaving the question and one refusal.
  // The second F1 flips it back, the mode is refused again and the count reaches 3.
  game.AnswerBox(IDNO)
      .DisplayModeAccepted(false)
      .Expect(windowed, "a 640 x 480 window instead of full screen")
      .Expect([] { return gGlWindow.wantFullScreen; }, "full screen still wanted")
      .Press(VK_F1)
      .Expect(windowed, "F1 asks for a window")
      .Expect([] { return platform_test::MessageBoxLog().size() == 2; }, "no box for a window")
      .Press(VK_F1)
      .Expect(windowed, "F1 asks for full screen, refused again")
      .Expect([] { return platform_test::MessageBoxLog().size() == 3; }, "the refusal is reported again");
  EXPECT_EQ(game.Run(), 0);
  ExpectBoxes({DISPLAY_QUESTION, MODE_REFUSED, MODE_REFUSED});
}

TEST(StartUp, SeedsTheGeneratorAndTheFirstFrameMeasuresFromZero) {
  harness::Game game;
  // The previous frame time starts at zero, so the delta is 123456 - 0. The generator's state
  // still equals the seed, which also shows that no number was drawn before this check, as each
  // draw changes the state.
  game.AnswerBox(IDYES)
      .StartTicks(123456)
      .Expect([] { return gFrameClock.frameStart == 123456 && gFrameClock.frameDelta == 123456; },
              "the first delta is the whole up-time")
      .Expect([] { return RandomState() == 123456; }, "seeded with the tick count");
  EXPECT_EQ(game.Run(), 0);
}

}  // namespace
