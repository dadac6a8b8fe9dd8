// The command line: what each option sets, what ends the program at once, and where the usage goes.
#include "platform/sdl/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "harness/harness.h"
#include "platform/sdl/game_location.h"
#include "platform/sdl/picture_options.h"
#include "platform/test_hooks.h"
#include "platform/services.h"
#include "platform/win32.h"

namespace {

using platform::CommandLine;

struct Parsed {
  CommandLine commandLine;
  std::string out;
  std::string err;
};

Parsed Parse(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  CommandLine commandLine = platform::ParseCommandLine(arguments, out, err);
  return {commandLine, out.str(), err.str()};
}

TEST(CommandLineTest, OptionsSetTheirChoicesAndLeaveTheRestAlone) {
  const Parsed none = Parse({});
  EXPECT_FALSE(none.commandLine.exitCode);
  EXPECT_FALSE(none.commandLine.windowMode);
  EXPECT_EQ(none.commandLine.dataFolder, "");

  EXPECT_FALSE(none.commandLine.scaling);
  EXPECT_EQ(none.commandLine.windowScale, 0);
  EXPECT_FALSE(none.commandLine.frameCap);

  const Parsed all = Parse({"--fullscreen", "--window", "--data", "/opt/d", "--profiles=my.dat", "--scaling", "smooth",
                            "--scale=3", "--fps", "0"});
  EXPECT_FALSE(all.commandLine.exitCode);
  EXPECT_EQ(all.commandLine.windowMode, true);  // the last answer counts
  EXPECT_EQ(all.commandLine.dataFolder, "/opt/d");
  EXPECT_EQ(all.commandLine.profileFile, "my.dat");
  EXPECT_EQ(all.commandLine.scaling, platform::Scaling::Smooth);
  EXPECT_EQ(all.commandLine.windowScale, 3);
  EXPECT_EQ(all.commandLine.frameCap, 0);
  EXPECT_EQ(all.out + all.err, "");
  EXPECT_EQ(Parse({"--fps=1000"}).commandLine.frameCap, 1000);

  EXPECT_EQ(Parse({"--fullscreen"}).commandLine.windowMode, false);
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndWithZero) {
  const Parsed help = Parse({"--window", "--help"});
  EXPECT_EQ(help.commandLine.exitCode, 0);
  for (const char* option : {"--help", "--version", "--window", "--fullscreen", "--data DIR", "--profiles FILE",
                             "--scaling MODE", "--scale N", "--fps N"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(help.err, "");

  const Parsed version = Parse({"--version"});
  EXPECT_EQ(version.commandLine.exitCode, 0);
  EXPECT_EQ(version.out, std::string("durnavel ") + DURNAVEL_VERSION + "\n");
}

TEST(CommandLineTest, ABadCommandLinePrintsWhyAndTheUsageToStandardErrorAndEndsWithTwo) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--windowed"}, "unknown option '--windowed'"},
      {{"game.dat"}, "unknown option 'game.dat'"},
      {{"--window", "--data"}, "option '--data' needs DIR"},
      {{"--data="}, "option '--data' does not take ''"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--version", "-x"}, "unknown option '-x'"},
      {{"--scaling", "blurry"}, "option '--scaling' does not take 'blurry'"},
      {{"--scaling=Sharp"}, "option '--scaling' does not take 'Sharp'"},
      {{"--scale", "0"}, "option '--scale' does not take '0'"},
      {{"--scale", "9"}, "option '--scale' does not take '9'"},
      {{"--scale=12"}, "option '--scale' does not take '12'"},
      {{"--scale", "-2"}, "option '--scale' does not take '-2'"},
      {{"--fps", "1001"}, "option '--fps' does not take '1001'"},
      {{"--fps=-1"}, "option '--fps' does not take '-1'"},
      {{"--fps", "60fps"}, "option '--fps' does not take '60fps'"},
      {{"--fps="}, "option '--fps' does not take ''"},
      {{"--fps", "99999999999"}, "option '--fps' does not take '99999999999'"},
  };
  for (const auto& [arguments, reason] : cases) {
    const Parsed parsed = Parse(arguments);
    EXPECT_EQ(parsed.commandLine.exitCode, 2) << reason;
    EXPECT_EQ(parsed.err.rfind(std::string("durnavel: ") + reason + "\nUsage: durnavel", 0), 0u) << parsed.err;
    EXPECT_EQ(parsed.out, "") << reason;
  }
}

class ApplyCommandLineTest : public harness::HeadlessTest {};

TEST_F(ApplyCommandLineTest, TheWindowChoiceAnswersOnlyTheFirstQuestionWithoutShowingIt) {
  harness::Sandbox sandbox;
  platform_test::ScriptMessageBoxes({IDYES, IDYES});
  platform::ApplyCommandLine(Parse({"--fullscreen", "--data", sandbox.Root().string() + "/Data"}).commandLine);
  EXPECT_EQ(GameMessageBox(nullptr, "question", "caption", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(GameMessageBox(nullptr, "note", "caption", MB_OK), IDYES);
  EXPECT_EQ(GameMessageBox(nullptr, "question", "caption", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(platform::CurrentGameLocation().dataFolder, sandbox.Root() / "Data");
}

TEST_F(ApplyCommandLineTest, TheScalingAndFrameCapChoicesReachThePlatform) {
  harness::Sandbox sandbox;
  const std::string data = sandbox.Root().string() + "/Data";
  platform::ApplyCommandLine(Parse({"--data", data}).commandLine);
  EXPECT_EQ(platform::ChosenScaling(), platform::Scaling::Sharp);
  EXPECT_EQ(platform::ChosenWindowScale(), 0);
  EXPECT_EQ(FrameCap(), FRAME_CAP_TICKS);
  platform::ApplyCommandLine(Parse({"--data", data, "--scaling", "nearest", "--scale", "2", "--fps", "0"}).commandLine);
  EXPECT_EQ(platform::ChosenScaling(), platform::Scaling::Nearest);
  EXPECT_EQ(platform::ChosenWindowScale(), 2);
  EXPECT_EQ(FrameCap(), FRAME_CAP_NONE);
}

}  // namespace
