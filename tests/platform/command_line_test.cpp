// The command line: what each option sets, what ends the program at once, and where the usage goes.
#include "platform/sdl/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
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

// The parser writes to the streams it is given, so both texts can be checked without touching the
// process's own output. An empty exitCode means the program goes on; a set one is what it should
// end with.
Parsed Parse(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  CommandLine commandLine = platform::ParseCommandLine(arguments, out, err);
  return {commandLine, out.str(), err.str()};
}

TEST(CommandLineTest, OptionsSetTheirChoicesAndLeaveTheRestAlone) {
  const Parsed none = Parse({});
  // Most choices are optionals, so "not given" stays apart from a given false or 0: here frameCap
  // is empty, while "--fps 0" below sets it to 0. The text choices use "" for the same purpose.
  EXPECT_FALSE(none.commandLine.exitCode);
  EXPECT_FALSE(none.commandLine.windowMode);
  EXPECT_EQ(none.commandLine.dataFolder, "");

  EXPECT_FALSE(none.commandLine.scaling);
  EXPECT_FALSE(none.commandLine.windowScale);
  EXPECT_FALSE(none.commandLine.frameCap);
  EXPECT_EQ(none.commandLine.language, "");

  // Covers both spellings, "--name value" and "--name=value", and repeats: the same switch twice
  // is no error, and of two languages the later one, "en", wins.
  const Parsed all = Parse({"--window", "--window", "--data", "/opt/d", "--profiles=my.dat", "--scaling", "smooth",
                            "--scale=3", "--fps", "0", "--language", "sk", "--language=en"});
  EXPECT_FALSE(all.commandLine.exitCode);
  EXPECT_EQ(all.commandLine.windowMode, true);
  EXPECT_EQ(all.commandLine.dataFolder, "/opt/d");
  EXPECT_EQ(all.commandLine.profileFile, "my.dat");
  EXPECT_EQ(all.commandLine.scaling, platform::Scaling::Smooth);
  EXPECT_EQ(all.commandLine.windowScale, 3);
  EXPECT_EQ(all.commandLine.frameCap, 0);
  EXPECT_EQ(all.commandLine.language, "en");
  EXPECT_EQ(all.out + all.err, "");
  // The highest cap that is taken; 1001 is among the refused values further down.
  EXPECT_EQ(Parse({"--fps=1000"}).commandLine.frameCap, 1000);
  EXPECT_EQ(Parse({"--scale", "0"}).commandLine.windowScale, 0) << "back to the desktop's choice";

  // One optional serves two switches: --window sets true, --fullscreen sets false, and neither
  // leaves it empty.
  EXPECT_EQ(Parse({"--fullscreen"}).commandLine.windowMode, false);
}

// The host's port may be left out, so a number after --host is its port and anything else the next option.
TEST(CommandLineTest, TheNetworkOptionsSetTheRequest) {
  using Mode = NetworkRequest::Mode;
  // Port 0 is what a bare --host leaves. It cannot be confused with a port the player named,
  // because "--host=0" is refused below. For --join the port stays 0 and the address keeps its
  // text whole, "example:5000", not split at the colon.
  const struct {
    std::vector<std::string> arguments;
    Mode mode;
    uint16_t port;
    std::string address;
  } cases[] = {
      {{"--host"}, Mode::Host, 0, ""},
      {{"--host", "4000"}, Mode::Host, 4000, ""},
      {{"--host=4001", "--window"}, Mode::Host, 4001, ""},
      {{"--host", "--window"}, Mode::Host, 0, ""},
      {{"--join", "example:5000"}, Mode::Join, 0, "example:5000"},
  };
  for (const auto& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    EXPECT_FALSE(parsed.commandLine.exitCode) << c.arguments[0];
    EXPECT_EQ(parsed.commandLine.network.mode, c.mode);
    EXPECT_EQ(parsed.commandLine.network.port, c.port);
    EXPECT_EQ(parsed.commandLine.network.address, c.address);
  }
  // The profile name with its space is a single argument here, as a shell passes a quoted word.
  // The detail is stored as a cell size, and "high" becomes 1.
  const Parsed unattended = Parse({"--play-as", "UI Predator", "--wins", "1", "--detail", "high"});
  EXPECT_EQ(unattended.commandLine.network.playAs, "UI Predator");
  EXPECT_EQ(unattended.commandLine.network.winsNeeded, 1);
  EXPECT_EQ(unattended.commandLine.network.cellSize, 1);
  // 65536 is one more than a uint16_t holds and would turn into 0 if it were narrowed before the
  // range check. "12ab" must fail as a whole instead of being read as 12. The bad ports are joined
  // with "=", because a word after a space that is no number is left for the next option.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--host=0"}, {"--host=65536"}, {"--host=12ab"}, {"--join"}, {"--wins", "11"}, {"--wins", "0"},
           {"--detail", "ultra"}}) {
    EXPECT_EQ(Parse(bad).commandLine.exitCode, 2) << bad[0];
  }
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndWithZero) {
  const Parsed help = Parse({"--window", "--help"});
  // An exit code of 0 is still a set one: the program ends, though --window before it was fine.
  EXPECT_EQ(help.commandLine.exitCode, 0);
  for (const char* option : {"-h, --help", "--version", "--window", "--fullscreen", "--data DIR", "--profiles FILE",
                             "--scaling MODE", "--scale N", "--fps N", "--language LANG"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  // Help that was asked for goes to standard output alone; the usage after a mistake goes to
  // standard error, as the next test checks.
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(Parse({"-h"}).out, help.out);

  const Parsed version = Parse({"--version"});
  EXPECT_EQ(version.commandLine.exitCode, 0);
  EXPECT_EQ(version.out, std::string("durnavel ") + DURNAVEL_VERSION + "\n");
}

TEST(CommandLineTest, ABadCommandLinePrintsWhyAndTheUsageToStandardErrorAndEndsWithTwo) {
  // A value missing at the end of the line ("needs DIR") is told apart from an empty one after "="
  // ("does not take ''"). The word after --scale is its value even when it starts with a dash, so
  // "-2" is a bad scale and not an unknown option. 99999999999 does not fit 32 bits and is quoted
  // as typed. Values are case-sensitive, and a contradiction names the two switches in the order
  // they were given.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--windowed"}, "unknown option '--windowed'"},
      {{"game.dat"}, "unknown option 'game.dat'"},
      {{"--window", "--data"}, "option '--data' needs DIR"},
      {{"--data="}, "option '--data' does not take ''"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--version", "-x"}, "unknown option '-x'"},
      {{"--scaling", "blurry"}, "option '--scaling' does not take 'blurry'"},
      {{"--scaling=Sharp"}, "option '--scaling' does not take 'Sharp'"},
      {{"--scale", "9"}, "option '--scale' does not take '9'"},
      {{"--scale=12"}, "option '--scale' does not take '12'"},
      {{"--scale", "-2"}, "option '--scale' does not take '-2'"},
      {{"--fps", "1001"}, "option '--fps' does not take '1001'"},
      {{"--fps=-1"}, "option '--fps' does not take '-1'"},
      {{"--fps", "60fps"}, "option '--fps' does not take '60fps'"},
      {{"--fps="}, "option '--fps' does not take ''"},
      {{"--fps", "99999999999"}, "option '--fps' does not take '99999999999'"},
      {{"--language", "cs"}, "option '--language' does not take 'cs'"},
      {{"--language=EN"}, "option '--language' does not take 'EN'"},
      {{"--window", "--fullscreen"}, "options '--window' and '--fullscreen' contradict each other"},
      {{"--fullscreen", "--scale=2", "--window"}, "options '--fullscreen' and '--window' contradict each other"},
      {{"-h=1"}, "unknown option '-h=1'"},
  };
  for (const auto& [arguments, reason] : cases) {
    const Parsed parsed = Parse(arguments);
    EXPECT_EQ(parsed.commandLine.exitCode, 2) << reason;
    // rfind with position 0 can match just at the start, so this is a "starts with" check. It
    // fixes the reason and the first words of the usage and leaves the rest of the usage free to
    // change.
    EXPECT_EQ(parsed.err.rfind(std::string("durnavel: ") + reason + "\nUsage: durnavel", 0), 0u) << parsed.err;
    EXPECT_EQ(parsed.out, "") << reason;
  }
}

// Every "-x" or "--name" that stands as a word of its own ("start-up" holds none).
std::set<std::string> OptionNamesIn(const std::string& text) {
  std::set<std::string> names;
  // The name is the first group; the character before it is matched but not kept. A name ends at
  // the first character that is no small letter or dash, so "--data DIR" gives "--data" and
  // "--scale=3" gives "--scale". The regex needs a variable of its own because the iterators keep
  // pointing to it.
  const std::regex option("(?:^|[^A-Za-z0-9-])(--?[a-z][a-z-]*)");
  for (auto match = std::sregex_iterator(text.begin(), text.end(), option); match != std::sregex_iterator(); ++match) {
    names.insert((*match)[1].str());
  }
  return names;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  // An ASSERT cannot stand in a function that returns a value. A file that does not open is
  // reported here and read as "", and the callers then stop at the heading they do not find.
  EXPECT_TRUE(in) << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The usage is the table itself; the manual page is made from it at build time and the README is written by hand.
TEST(CommandLineTest, TheManualPageAndTheReadmeNameExactlyTheOptionsOfTheUsage) {
  const std::set<std::string> usage = OptionNamesIn(Parse({"--help"}).out);
  // Guards the comparisons below: if the pattern stopped finding names, empty sets would equal
  // each other and the test would pass.
  EXPECT_TRUE(usage.contains("-h") && usage.contains("--scale") && usage.contains("--profiles"));

  const std::string manual = FileText(DURNAVEL_BINARY_DIR "/packaging/durnavel.6");
  const size_t options = manual.find(".SH OPTIONS");
  ASSERT_NE(options, std::string::npos);
  // The section runs to the next ".SH". The search starts one character on, or it would find the
  // same heading again. If this is the last section, find returns npos and substr takes the rest
  // of the text.
  const std::string manualOptions = manual.substr(options, manual.find(".SH", options + 1) - options);
  // The manual page writes a dash as "\-", so "--scale" stands there as "\-\-scale", which the
  // pattern would not match. The dashes are made plain first.
  EXPECT_EQ(OptionNamesIn(std::regex_replace(manualOptions, std::regex(R"(\\-)"), "-")), usage);

  const std::string readme = FileText(DURNAVEL_SOURCE_DIR "/README.md");
  const size_t commandLine = readme.find("### Command line");
  ASSERT_NE(commandLine, std::string::npos);
  // The section ends at the next line that starts with "#", whatever the heading's level. A line
  // starting with "#" inside an example would end it as well and hide the options after it.
  EXPECT_EQ(OptionNamesIn(readme.substr(commandLine, readme.find("\n#", commandLine + 1) - commandLine)), usage);
}

// Parsing just returns the choices; ApplyCommandLine hands them to the platform, where the
// Game...Option functions and CurrentGameLocation read them back. The tests below check that
// second half.
class ApplyCommandLineTest : public harness::HeadlessTest {};

TEST_F(ApplyCommandLineTest, TheWindowChoiceAnswersOnlyTheFirstQuestionWithoutShowingIt) {
  harness::Sandbox sandbox;
  // Two answers for three boxes: the first question is answered from --fullscreen with IDNO and
  // uses up neither, the note takes the first IDYES and the second question the other. Had the
  // choice been ignored, the first question would have returned IDYES.
  platform_test::ScriptMessageBoxes({IDYES, IDYES});
  std::ostringstream err;
  // A false result is an empty exit code: the choices were taken and the game may start.
  EXPECT_FALSE(platform::ApplyCommandLine(Parse({"--fullscreen", "--data", sandbox.Root().string() + "/Data"}).commandLine, err));
  EXPECT_EQ(GameMessageBox(nullptr, "question", "caption", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(GameMessageBox(nullptr, "note", "caption", MB_OK), IDYES);
  EXPECT_EQ(GameMessageBox(nullptr, "question", "caption", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(platform::CurrentGameLocation().dataFolder, sandbox.Root() / "Data");
}

TEST_F(ApplyCommandLineTest, TheScalingAndFrameCapChoicesReachThePlatform) {
  harness::Sandbox sandbox;
  const std::string data = sandbox.Root().string() + "/Data";
  std::ostringstream err;
  // Applied without the options first, to show that each getter is then empty and that the values
  // further down come from the second call.
  platform::ApplyCommandLine(Parse({"--data", data}).commandLine, err);
  EXPECT_FALSE(GameScalingOption());
  EXPECT_FALSE(GameWindowScaleOption());
  EXPECT_FALSE(GameFrameCapOption());
  platform::ApplyCommandLine(Parse({"--data", data, "--scaling", "nearest", "--scale", "2", "--fps", "0"}).commandLine,
                             err);
  // For the settings to take them after the file's.
  EXPECT_EQ(GameScalingOption(), static_cast<int>(platform::Scaling::Nearest));
  EXPECT_EQ(GameWindowScaleOption(), 2);
  // The 0 of "--fps 0" reaches the game as FRAME_CAP_NONE, which is a choice of its own and not
  // the same as no option.
  EXPECT_EQ(GameFrameCapOption(), FRAME_CAP_NONE);
}

// The refusals come before the location is taken, so nothing later opens the path.
TEST_F(ApplyCommandLineTest, ANamedPathTheGameMustNotUseIsRefusedWithTwo) {
  harness::Sandbox sandbox;
  const std::string data = (sandbox.Root() / "Data").string();
  const std::filesystem::path folder = sandbox.Root() / "folder";
  std::filesystem::create_directory(folder);
  const std::filesystem::path pipe = sandbox.Root() / "pipe";
  // Opening a pipe to read waits until someone writes to it, so a game that took this path as its
  // profile file could hang. The check has to tell what the path is without opening it.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--data", data, "--profiles", folder.string()}, "--profiles " + folder.string() + " is not a regular file"},
      {{"--data", data, "--profiles", pipe.string()}, "--profiles " + pipe.string() + " is not a regular file"},
      {{"--data", data, "--profiles=/dev/null"}, "--profiles /dev/null is not a regular file"},
      {{"--data", folder.string()}, "--data " + folder.string() + " does not hold the game's data"},
  };
  for (const auto& c : cases) {
    // The location outlives a single call, so it is cleared before each case; otherwise the check
    // for an empty data folder could see what an earlier call had set.
    platform::ResetGameLocation();
    std::ostringstream err;
    EXPECT_EQ(platform::ApplyCommandLine(Parse(c.arguments).commandLine, err), 2) << c.message;
    EXPECT_EQ(err.str().rfind("durnavel: " + c.message, 0), 0u) << err.str();
    // A refusal leaves no half-taken location: even where --data was good and --profiles was not,
    // the data folder stays unset.
    EXPECT_EQ(platform::CurrentGameLocation().dataFolder, "") << c.message;
  }
  std::ostringstream err;
  // Not even the folder "new" exists here. A missing path is no error at this point; what is
  // refused above is a path that exists as something other than a regular file.
  EXPECT_FALSE(platform::ApplyCommandLine(
      Parse({"--data", data, "--profiles", (sandbox.Root() / "new" / "profiles.dat").string()}).commandLine, err));
  EXPECT_EQ(err.str(), "") << "a file that does not exist yet is taken";
}

TEST_F(ApplyCommandLineTest, TheLanguageChoiceIsReportedToTheGame) {
  harness::Sandbox sandbox;
  const std::string data = sandbox.Root().string() + "/Data";
  std::ostringstream err;
  platform::ApplyCommandLine(Parse({"--data", data}).commandLine, err);
  // The language has no optional: "" means that none was chosen, and the option cannot produce it
  // by accident when it is left out.
  EXPECT_EQ(GameLanguageOption(), "");
  platform::ApplyCommandLine(Parse({"--data", data, "--language", "en"}).commandLine, err);
  EXPECT_EQ(GameLanguageOption(), "en");
}

TEST_F(ApplyCommandLineTest, TheOwnViewChoiceIsReportedToTheGame) {
  harness::Sandbox sandbox;
  const std::string data = sandbox.Root().string() + "/Data";
  std::ostringstream err;
  platform::ApplyCommandLine(Parse({"--data", data}).commandLine, err);
  EXPECT_FALSE(GameOwnViewOption());
  platform::ApplyCommandLine(Parse({"--data", data, "--own-view"}).commandLine, err);
  EXPECT_TRUE(GameOwnViewOption());
  // --own-view is a plain switch, so a value after "=" is an error, just as with "--help=yes", and
  // does not count as switching it on.
  EXPECT_EQ(Parse({"--own-view=yes"}).commandLine.exitCode, platform::BAD_COMMAND_LINE_EXIT);
}

}  // namespace
