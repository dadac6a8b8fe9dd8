// The settings file: what the game writes comes back, a line it cannot use is skipped with a note, the language
// follows the system and the frame cap and the picture's scaling their defaults until the file or the command line
// says otherwise, and the whole program reads and writes it.
#include "app/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "audio/sound_player.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/match_view.h"
#include "platform/sdl/game_location.h"
#include "platform/scripted_services.h"
#include "platform/services.h"
#include "platform/test_hooks.h"
#include "text/language.h"

namespace {

namespace fs = std::filesystem;

// Copies the text byte for byte, with no end marker and no change to line ends, so a test decides
// exactly what stands in the file.
const harness::Bytes AsBytes(const std::string& text) { return harness::Bytes(text.begin(), text.end()); }

// Fixture for calling LoadSettings and SaveSettings directly, without running the program. Tests
// put text in the file, load it and look at the globals, or set the globals, save and look at the
// file.
class SettingsFileTest : public harness::HeadlessTest {
 protected:
  fs::path File() const { return sandbox_.Root() / "Data" / "settings.ini"; }
  void Write(const std::string& text) const { harness::WriteBytes(File(), AsBytes(text)); }
  std::string Read() const {
    const harness::Bytes bytes = harness::ReadBytes(File());
    return std::string(bytes.begin(), bytes.end());
  }
  // LoadSettings, returning what it said on standard error.
  static std::string Load() {
    // The notes are the visible sign of a refused line, so an empty result means that the load had
    // no complaint.
    testing::internal::CaptureStderr();
    LoadSettings();
    return testing::internal::GetCapturedStderr();
  }

  // GoogleTest builds a new fixture for each test, so each one gets a sandbox of its own and no
  // settings file carries over to the next.
  harness::Sandbox sandbox_{harness::SandboxOptions().WithoutImages().WithoutSounds()};
};

TEST_F(SettingsFileTest, EverySettingComesBackFromTheFileTheGameWrote) {
  gLanguage = Language::English;
  gSoundPlayer.soundOn = false;
  gSoundPlayer.musicOn = false;
  gSoundPlayer.effectsVolume = 0;
  gSoundPlayer.musicVolume = VOLUME_STEP_MAX;
  // Cell size 1 is written as detail = high. Like the 10 wins below, it differs from the value
  // after a reset (5, and 3 for the wins), so a setting that was not read back shows up.
  gMatch.cellSize = 1;
  gMatch.winsNeeded = MAX_WINS_NEEDED;
  gMatch.destructibleForts = false;
  SetFrameCap(FRAME_CAP_NONE);
  ChooseScaling(2);
  ChooseWindowScale(LARGEST_WINDOW_SCALE);
  gOwnNetworkView = 1;
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(Read(), SettingsText());
  // The keys are matched as one block, so this fixes their order and spelling as well as their
  // values: no frame cap is written as 0, scaling 2 as nearest and the largest window scale as 8.
  EXPECT_NE(Read().find("language = en\nsound = off\nmusic = off\neffects-volume = 0\nmusic-volume = 10\n"
                       "detail = high\nwins = 10\nforts = off\nfps = 0\nscaling = nearest\nscale = 8\n"),
            std::string::npos)
      << Read();
  EXPECT_NE(Read().find("network-view = own\n"), std::string::npos) << Read();

  // Without the reset the globals would still hold the values set above, and the checks below
  // would pass even if the load did nothing.
  harness::ResetGlobals();
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(gLanguage, Language::English);
  EXPECT_FALSE(gSoundPlayer.soundOn);
  EXPECT_FALSE(gSoundPlayer.musicOn);
  EXPECT_EQ(gSoundPlayer.effectsVolume, 0);
  EXPECT_EQ(gSoundPlayer.musicVolume, VOLUME_STEP_MAX);
  EXPECT_EQ(gMatch.cellSize, 1);
  EXPECT_EQ(gMatch.winsNeeded, MAX_WINS_NEEDED);
  EXPECT_FALSE(gMatch.destructibleForts);
  EXPECT_EQ(FrameCap(), FRAME_CAP_NONE);
  EXPECT_EQ(CurrentScaling(), 2);
  EXPECT_EQ(CurrentWindowScale(), LARGEST_WINDOW_SCALE);
  EXPECT_EQ(gOwnNetworkView, 1);

  // --own-view turns it on whatever the file says.
  harness::ResetGlobals();
  // The file names the other view, so the 1 expected below has to come from the option.
  Write("network-view = both\n");
  platform::PresetOwnViewOption(true);
  Load();
  EXPECT_EQ(gOwnNetworkView, 1);
}

TEST_F(SettingsFileTest, TheFrameCapIsTheDefaultUntilTheFileOrTheCommandLineSaysOtherwise) {
  // An option of nullopt means that none was given. A file value out of range, 1001, falls back to
  // the default cap, and an option beats the file: fps = 0 with the option FRAME_CAP_TICKS gives
  // FRAME_CAP_TICKS.
  const struct {
    const char* file;
    std::optional<int> option;
    int expected;
  } cases[] = {
      {"", std::nullopt, FRAME_CAP_TICKS},     {"fps = 0\n", std::nullopt, FRAME_CAP_NONE},
      {"fps = 120\n", std::nullopt, 120},      {"fps = 1001\n", std::nullopt, FRAME_CAP_TICKS},
      {"fps = 0\n", FRAME_CAP_TICKS, FRAME_CAP_TICKS}, {"", 30, 30},
  };
  for (const auto& c : cases) {
    harness::ResetGlobals();
    platform::PresetFrameCapOption(c.option);
    Write(c.file);
    Load();
    // In the failure message -1 stands for no option.
    EXPECT_EQ(FrameCap(), c.expected) << c.file << " / " << c.option.value_or(-1);
  }
}

TEST_F(SettingsFileTest, TheScalingAndWindowScaleAreTheDefaultsUntilTheFileOrTheCommandLineSaysOtherwise) {
  // Scaling 1 is smooth and 2 is nearest, and the name is read in either case. Scale 9 is one
  // above the largest, so it is refused and 0 stays. The options are optional because 0 is a real
  // choice: in the fifth case scaling option 0 must beat the file's nearest.
  const struct {
    const char* file;
    std::optional<int> scalingOption, scaleOption;
    int scaling, scale;
  } cases[] = {
      {"", std::nullopt, std::nullopt, 0, 0},
      {"scaling = smooth\nscale = 2\n", std::nullopt, std::nullopt, 1, 2},
      {"scaling = Nearest\nscale = 0\n", std::nullopt, std::nullopt, 2, 0},
      {"scaling = blurry\nscale = 9\n", std::nullopt, std::nullopt, 0, 0},
      {"scaling = nearest\nscale = 4\n", 0, 1, 0, 1},
      {"scale = 4\n", std::nullopt, 0, 0, 0},  // --scale 0: the desktop decides again
      {"", 1, 3, 1, 3},
  };
  for (const auto& c : cases) {
    harness::ResetGlobals();
    platform::PresetPictureOptions(c.scalingOption, c.scaleOption);
    Write(c.file);
    Load();
    EXPECT_EQ(CurrentScaling(), c.scaling) << c.file;
    EXPECT_EQ(CurrentWindowScale(), c.scale) << c.file;
  }
}

// Each bad line comes first, so its note names line 1, and the good line after it must still be read.
TEST_F(SettingsFileTest, ALineThatCannotBeUsedIsSkippedWithANoteAndTheRestIsRead) {
  // The values lie just outside the ranges or have the wrong form. Twenty nines do not fit in 64
  // bits, so that case covers overflow. The bytes 01, FF and 1B come back as question marks, which
  // keeps a terminal escape sequence in the file from acting on the terminal, and a very long key
  // is cut short in the note.
  const struct {
    std::string line;
    const char* note;
  } cases[] = {
      {"volume = 7", "there is no setting \"volume\""},
      {"wins = 0", "\"0\" is not a value of wins"},
      {"wins = 11", "\"11\" is not a value of wins"},
      {"wins = 3x", "\"3x\" is not a value of wins"},
      {"wins = 99999999999999999999", "is not a value of wins"},
      {"wins =", "\"\" is not a value of wins"},
      {"sound = maybe", "\"maybe\" is not a value of sound"},
      {"language = de", "\"de\" is not a value of language"},
      {"detail = 5", "\"5\" is not a value of detail"},
      {"music-volume = 11", "\"11\" is not a value of music-volume"},
      {"scale = -1", "\"-1\" is not a value of scale"},
      {"scaling = 1", "\"1\" is not a value of scaling"},
      {"[durnavel]", "\"[durnavel]\" is not \"key = value\""},
      {"\x01\xff\x1b[2J = 1", "there is no setting \"???[2J\""},
      {std::string(100, 'k') + " = 1", "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\""},
  };
  for (const auto& c : cases) {
    harness::ResetGlobals();
    // The second line is a valid setting whose effect can be seen: music goes off only if reading
    // went on after the bad line.
    Write(c.line + "\nmusic = off\n");
    const std::string notes = Load();
    EXPECT_NE(notes.find(":1: "), std::string::npos) << c.line << "\n" << notes;
    EXPECT_NE(notes.find(c.note), std::string::npos) << c.line << "\n" << notes;
    EXPECT_EQ(notes.find(":2: "), std::string::npos) << notes;
    EXPECT_FALSE(gSoundPlayer.musicOn) << c.line;
    // A refused value leaves the setting as it was and is not moved to the nearest limit: wins =
    // 11 gives 3, not 10.
    EXPECT_EQ(gMatch.winsNeeded, 3) << c.line;
    EXPECT_TRUE(gSoundPlayer.soundOn) << c.line;
    EXPECT_EQ(gLanguage, Language::Slovak) << c.line;
    EXPECT_EQ(gMatch.cellSize, 5) << c.line;
  }
}

TEST_F(SettingsFileTest, CommentsSpacesCaseAndWindowsLineEndsAreReadWithoutANote) {
  // One text mixes the accepted forms: both comment signs, an empty line, spaces and tabs around
  // the key and the equals sign, capitals in key and value, and a last line without a line end.
  // The key wins stands there twice, first as 7 and then as 8, which brings no note either.
  Write("# mine\r\n\r\n; also a comment\r\n  SOUND=OFF  \r\nwins\t=\t7\r\nlanguage = EN\r\nwins = 8");
  EXPECT_EQ(Load(), "");
  EXPECT_FALSE(gSoundPlayer.soundOn);
  EXPECT_EQ(gMatch.winsNeeded, 8);  // the last line of a key wins
  EXPECT_EQ(gLanguage, Language::English);
}

TEST_F(SettingsFileTest, TheLanguageIsTheSystemsUntilTheFileOrTheCommandLineSaysOtherwise) {
  // The option beats the file and the file beats the system. Czech counts as Slovak, and other
  // system languages give English. A refused value such as xx falls back to the system's language,
  // so with sk it gives Slovak and not English.
  const struct {
    const char* system;
    const char* file;
    const char* option;
    Language expected;
  } cases[] = {
      {"sk", "", "", Language::Slovak},
      {"cs", "", "", Language::Slovak},
      {"en", "", "", Language::English},
      {"de", "", "", Language::English},
      {"", "", "", Language::English},
      {"en", "language = sk\n", "", Language::Slovak},
      {"sk", "language = en\n", "", Language::English},
      {"sk", "language = xx\n", "", Language::Slovak},
      {"en", "language = en\n", "sk", Language::Slovak},
      {"sk", "", "en", Language::English},
  };
  for (const auto& c : cases) {
    harness::ResetGlobals();
    platform_test::SetSystemLanguage(c.system);
    platform::PresetLanguageOption(c.option);
    Write(c.file);
    Load();
    EXPECT_EQ(gLanguage, c.expected) << c.system << " / " << c.file << " / " << c.option;
  }
}

// The three states follow one another in the same sandbox: no file, a file that is too long, and a
// folder in the file's place.
TEST_F(SettingsFileTest, AMissingHugeOrUnreadableFileLeavesTheDefaultsAndTheStartGoesOn) {
  EXPECT_EQ(Load(), "");  // a first start: nothing to say
  EXPECT_EQ(gMatch.winsNeeded, 3);

  // Megabytes without a line end: read no further than the first part, and say so.
  Write("wins = 4\n" + std::string(1 << 20, 'x'));
  const std::string notes = Load();
  EXPECT_NE(notes.find("only its start is read"), std::string::npos) << notes;
  // The wins line stands before the long run, so it lies in the part that is read and still
  // counts.
  EXPECT_EQ(gMatch.winsNeeded, 4);

  fs::remove(File());
  // A folder under the file's name makes reading and writing fail for any user, while removed
  // permissions would not stop root.
  fs::create_directory(File());
  // The wins are still 4 from the long file, so without this the default could not be told from a
  // leftover.
  harness::ResetGlobals();
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(gMatch.winsNeeded, 3);
  // A failed save is reported through the return value, and the caller has to look at it.
  EXPECT_FALSE(SaveSettings());
}

// Installed, the settings go to the user's own configuration folder, made private at the first save.
TEST_F(SettingsFileTest, AnInstalledGameMakesItsPrivateConfigurationFolderAtTheFirstSave) {
  const fs::path settings = sandbox_.Root() / "config" / "durnavel" / "settings.ini";
  // From here on saving and loading use the third path, which lies in a folder apart from the
  // shared data.
  platform::UseGameLocation({sandbox_.Root() / "share", sandbox_.Root() / "share" / "profiles.dat", settings});
  gMatch.winsNeeded = 6;
  ASSERT_TRUE(SaveSettings());
  // The word struct is needed because stat is also the name of the function called below.
  struct stat folder {};
  ASSERT_EQ(stat(settings.parent_path().c_str(), &folder), 0);
  // The mask removes the file type bits from st_mode; what is left must give the owner full access
  // and everyone else none.
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  // Another value goes in before the load, so the 6 can come only from the file.
  gMatch.winsNeeded = 3;
  LoadSettings();
  EXPECT_EQ(gMatch.winsNeeded, 6);
}

// The start reads the file before its first box and its window, and the end writes what the player left, the command
// line's choice included.
TEST(SettingsFileGame, TheProgramStartsWithTheRememberedSettingsAndWritesThemAtTheEnd) {
  harness::Game game;
  // The file has to be there before Run, since the program reads it at its start.
  harness::WriteBytes(game.Files().Root() / "Data" / "settings.ini",
                      AsBytes("language = en\nwins = 5\nscaling = smooth\nscale = 2\n"));
  // Only the scaling is given as an option; the scale is left to the file. The two sources can
  // then be told apart in the file written at the end.
  platform::PresetPictureOptions(2, std::nullopt);
  game.AnswerBox(IDYES)
      .Frames(3)
      .Expect([] { return gMatch.winsNeeded == 5 && gLanguage == Language::English; }, "settings read")
      // Unless the desktop is too small for it, when the factor is capped to what fits.
      .Expect([] { return platform_test::CurrentWindow().windowWidth == 2 * 640 || CurrentWindowScale() < 2; },
              "the window opened at the remembered scale")
      .Do([] { gMatch.winsNeeded = 2; })
      .KeyDown(VK_F5)
      .AwaitExit();
  ASSERT_EQ(game.Run(), 0);
  const auto& boxes = platform_test::MessageBoxLog();
  ASSERT_FALSE(boxes.empty());
  // The question is in English, so the file's language was already in force when the first box
  // appeared.
  EXPECT_EQ(boxes.front().text, " Do you want window mode? ");
  const harness::Bytes written = harness::ReadBytes(game.Files().Root() / "Data" / "settings.ini");
  const std::string text(written.begin(), written.end());
  // The file began with 5 wins and the script set 2 during the run, so this line was written at
  // the end.
  EXPECT_NE(text.find("wins = 2\n"), std::string::npos) << text;
  // The option's nearest has replaced the file's smooth, while the scale keeps the file's 2.
  EXPECT_NE(text.find("scaling = nearest\nscale = 2\n"), std::string::npos) << text;
}

}  // namespace
