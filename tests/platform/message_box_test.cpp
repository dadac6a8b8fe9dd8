// Message boxes: real ones on the X display answered by key presses, and scripted ones that show nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "harness/harness.h"
#include "platform/sdl/message_box_text.h"
#include "platform/services.h"
#include "platform_fixture.h"
#include "x_tools.h"

namespace platform_testing {
namespace {

using platform_test::MessageBoxLog;
using MessageBoxTest = PlatformTest;

// Shows a real box on another thread, presses a key in it once it is on the display, and returns the answer. The box
// may show before it listens to keys, and a press that comes too early is lost: the key is pressed again until the box
// answers, which it does to the first press it hears.
int AnswerRealBox(const std::string& text, UINT type, const char* key) {
  const std::string caption = "Start FullScreen? " + std::to_string(getpid());
  std::atomic<int> answer = -1;
  std::atomic<bool> answered = false;
  std::thread box([&] {
    answer = GameMessageBox(nullptr, text.c_str(), caption.c_str(), type);
    answered = true;
  });
  // SDL names its box in UTF-8 only, which xdotool's search does not read, so xwininfo finds it.
  const std::string windowId = WaitForWindowId(caption, [&] { return answered.load(); });
  EXPECT_FALSE(windowId.empty());
  int presses = 0;
  harness::WaitUntil([&] {
    if (answered || windowId.empty()) return true;
    // A press that follows the answer finds no window any more and is refused; that is no fault.
    if (presses++ % 20 == 0) system(("xdotool key --window " + windowId + " " + key + " 2>/dev/null").c_str());
    return answered.load();
  });
  if (!answered) {
    ADD_FAILURE() << "the box never answered";
    std::abort();  // the box's thread cannot be ended, and the test cannot go on past it
  }
  box.join();
  return answer;
}

TEST_F(MessageBoxTest, RealQuestionBoxTakesYesWithEnterAndNoWithEscape) {
  const std::string question = " Chcete Window m\xF3" "d ? ";
  EXPECT_EQ(AnswerRealBox(question, MB_YESNO | MB_ICONQUESTION, "Return"), IDYES);
  EXPECT_EQ(AnswerRealBox(question, MB_YESNO | MB_ICONQUESTION, "Escape"), IDNO);
  // Far wider and taller than any screen: shown wrapped and cut instead of failing.
  std::string longText(20000, 'x');
  for (int line = 0; line < 2000; ++line) longText += "\nZmena m\xF3" "du zlyhala.";
  EXPECT_EQ(AnswerRealBox(longText, MB_OK | MB_ICONWARNING, "Return"), IDOK);
  ASSERT_EQ(MessageBoxLog().size(), 3u);
  EXPECT_EQ(MessageBoxLog()[0].text, question);
  EXPECT_EQ(MessageBoxLog()[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(MessageBoxLog()[1].answer, IDNO);
}

TEST_F(MessageBoxTest, ScriptedBoxesAnswerInTurnThenZeroAndAreAllRecorded) {
  platform_test::ScriptMessageBoxes({IDYES, IDOK});
  const char* question = " Chcete Window m\xF3" "d ? ";
  EXPECT_EQ(GameMessageBox(nullptr, question, "Start FullScreen?", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(GameMessageBox(nullptr, "Chyba CreateGLWin !", "Error", MB_ICONWARNING), IDOK);
  EXPECT_EQ(GameMessageBox(nullptr, nullptr, nullptr, MB_OK), 0);
  ASSERT_EQ(MessageBoxLog().size(), 3u);
  EXPECT_EQ(MessageBoxLog()[0].text, question);
  EXPECT_EQ(MessageBoxLog()[0].caption, "Start FullScreen?");
  EXPECT_EQ(MessageBoxLog()[1].type, MB_ICONWARNING);
  EXPECT_EQ(MessageBoxLog()[2].text, "");
  EXPECT_EQ(MessageBoxLog()[2].answer, 0);

  platform_test::ResetPlatform();
  EXPECT_TRUE(MessageBoxLog().empty());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(MessageBoxText, LongLinesWrapAtSpacesOrInsideWordsAndTallTextIsCut) {
  EXPECT_EQ(platform::FitMessageBoxText("Zmena m\xC3\xB3" "du zlyhala.\nNastavuje sa Windows m\xC3\xB3" "d."),
            "Zmena m\xC3\xB3" "du zlyhala.\nNastavuje sa Windows m\xC3\xB3" "d.");

  // 60 two-byte letters, a space, 60 more: two lines, split at the space, counted in characters, not bytes.
  std::string word;
  for (int i = 0; i < 60; ++i) word += "\xC3\xA1";
  EXPECT_EQ(Lines(platform::FitMessageBoxText(word + " " + word)), (std::vector<std::string>{word, word}));

  const std::vector<std::string> hardBroken = Lines(platform::FitMessageBoxText(std::string(250, 'x')));
  EXPECT_EQ(hardBroken, (std::vector<std::string>{std::string(100, 'x'), std::string(100, 'x'), std::string(50, 'x')}));

  std::string tall;
  for (int line = 0; line < 1000; ++line) tall += "line\n";
  const std::vector<std::string> cut = Lines(platform::FitMessageBoxText(tall));
  ASSERT_EQ(cut.size(), platform::MESSAGE_BOX_LINES);
  EXPECT_EQ(cut.front(), "line");
  EXPECT_EQ(cut.back(), "\xE2\x80\xA6");
}

}  // namespace
}  // namespace platform_testing
