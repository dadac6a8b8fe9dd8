// The game finds its data beside the executable or installed, and an installed game keeps the profiles per user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "harness/harness.h"
#include "platform/sdl/game_location.h"
#include "platform/services.h"
#include "platform/win32.h"
#include "profiles/profile_store.h"

namespace {

namespace fs = std::filesystem;

// Runs the choice of game folders on made-up inputs, then lets the game's own path and profile
// functions work in the chosen places. The fixture lays out a build folder, an installed prefix
// and an empty folder inside a sandbox and moves into the empty one. Tests of the choice compare
// the returned paths alone. Tests of its effect hand the result to UseGameLocation first, since
// the later path lookups, loads and saves go by the location set there. The profile store is
// shared global state, so a test that reloads must reset it or start from a fresh load.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes the parent folders first, because an ofstream does not create them. The stream is a
// temporary, so the bytes are flushed and the file closed by the end of the statement, before the
// game code opens it.
void WriteAll(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A build folder, an installed prefix and a bare folder, with a working directory holding no data.
class GameLocationTest : public harness::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    fs::create_directories(root() / "build" / "Data" / "Image");
    fs::create_directories(root() / "prefix" / "bin");
    fs::create_directories(root() / "prefix" / "share" / "durnavel" / "Image");
    fs::create_directories(root() / "bare");
    // The working directory holds no Data folder, so data found by a case must come from the
    // inputs it passes.
    fs::current_path(root() / "bare");
  }

  const fs::path& root() const { return sandbox_.Root(); }
  fs::path installedData() const { return root() / "prefix" / "share" / "durnavel"; }

  // The flag starts as the opposite of what is expected, so a ChooseGameLocation that forgets to
  // set it fails the check. With expectFound true it starts false and must come back true. The
  // check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
  // value.
  platform::GameLocation Choose(platform::LocationInputs inputs, bool expectFound = true) {
    bool found = !expectFound;
    const platform::GameLocation location = platform::ChooseGameLocation(inputs, found);
    EXPECT_EQ(found, expectFound);
    return location;
  }

  // The inputs are, in order, the executable's folder, a given data folder, a given profile file,
  // XDG_DATA_HOME, the home folder and XDG_CONFIG_HOME. Both XDG folders point into the sandbox
  // and the home is empty, so the user's files land in the sandbox. SetUp does not make these two
  // folders; a save has to.
  void UseInstalled() {
    platform::UseGameLocation(Choose({root() / "prefix" / "bin", "", "", (root() / "xdg").string(), "",
                                      (root() / "config").string()}));
  }

  harness::Sandbox sandbox_{harness::SandboxOptions().WithoutImages().WithoutSounds()};
};

TEST_F(GameLocationTest, DataBesideTheExecutableComesFirstThenTheInstalledLayout) {
  struct Case {
    const char* what;
    platform::LocationInputs inputs;
    fs::path data;
    fs::path profiles;
  };
  const fs::path build = root() / "build" / "Data";
  const fs::path bin = root() / "prefix" / "bin";
  // The profiles lie beside the data for a build folder or a given data folder, and in the user's
  // folder for an installed game, unless a profile file is given. A relative XDG_DATA_HOME counts
  // as unset: "xdg" with the home /home/player gives
  // /home/player/.local/share/durnavel/profiles.dat. The folders /xdg and /home/player need not
  // exist, as the choice just names them.
  const Case cases[] = {
      {"build folder", {root() / "build", "", "", "/xdg", "/home/player", ""}, build, build / "profiles.dat"},
      {"installed", {bin, "", "", "/xdg", "/home/player", ""}, installedData(), "/xdg/durnavel/profiles.dat"},
      {"installed, no XDG_DATA_HOME", {bin, "", "", "", "/home/player", ""}, installedData(),
       "/home/player/.local/share/durnavel/profiles.dat"},
      {"installed, relative XDG_DATA_HOME", {bin, "", "", "xdg", "/home/player", ""}, installedData(),
       "/home/player/.local/share/durnavel/profiles.dat"},
      {"data given", {bin, build.string(), "", "/xdg", "/home/player", ""}, build, build / "profiles.dat"},
      {"profiles given", {bin, "", "/tmp/mine.dat", "/xdg", "", ""}, installedData(), "/tmp/mine.dat"},
  };
  for (const Case& c : cases) {
    const platform::GameLocation location = Choose(c.inputs);
    EXPECT_EQ(location.dataFolder, c.data) << c.what;
    EXPECT_EQ(location.profileFile, c.profiles) << c.what;
  }
}

// The settings follow the profiles, except that an installed game keeps them in the user's configuration folder.
TEST_F(GameLocationTest, TheSettingsFileLiesBesideTheProfilesOrInTheUsersConfigurationFolder) {
  const fs::path build = root() / "build" / "Data";
  const fs::path bin = root() / "prefix" / "bin";
  // The /config input counts for the installed layout alone: a build folder with profiles in
  // /tmp/mine.dat gives /tmp/settings.ini. An installed game prefers the configuration folder even
  // when the profile file is given, and falls back to the profiles' folder when there is neither
  // XDG_CONFIG_HOME nor a home.
  const struct {
    const char* what;
    platform::LocationInputs inputs;
    fs::path settings;
  } cases[] = {
      {"build folder", {root() / "build", "", "", "/xdg", "/home/player", "/config"}, build / "settings.ini"},
      {"profiles given", {root() / "build", "", "/tmp/mine.dat", "", "", "/config"}, "/tmp/settings.ini"},
      {"installed", {bin, "", "", "/xdg", "/home/player", "/config"}, "/config/durnavel/settings.ini"},
      {"installed, no XDG_CONFIG_HOME", {bin, "", "", "", "/home/player", ""},
       "/home/player/.config/durnavel/settings.ini"},
      {"installed, relative XDG_CONFIG_HOME", {bin, "", "/tmp/mine.dat", "", "/home/player", "config"},
       "/home/player/.config/durnavel/settings.ini"},
      {"installed, no home at all", {bin, "", "/tmp/mine.dat", "", "", ""}, "/tmp/settings.ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(Choose(c.inputs).settingsFile, c.settings) << c.what;
}

TEST_F(GameLocationTest, WithoutDataAnywhereTheWorkingDirectoryIsUsedAndTheLackReported) {
  const platform::GameLocation location = Choose({root() / "bare", "", "", "/xdg", "/home/player", ""}, false);
  EXPECT_TRUE(location.dataFolder.empty());
  // A usable XDG_DATA_HOME was passed, yet without data no profile file is chosen either.
  EXPECT_TRUE(location.profileFile.empty());

  // An empty Data/Image folder is enough to count as data.
  fs::create_directories(root() / "bare" / "Data" / "Image");
  Choose({root() / "bare", "", "", "", "", ""}, true);
}

TEST_F(GameLocationTest, InstalledGamePathsReachTheDataAndTheUsersProfileFile) {
  WriteAll(installedData() / "Image" / "Star.tga", "star");
  UseInstalled();
  // The leading Data is replaced by the installed folder, and the rest is then matched without
  // case, so STAR.TGA reaches Star.tga.
  EXPECT_EQ(ResolveGamePath("Data/Image/STAR.TGA"), (installedData() / "Image" / "Star.tga").string());
  EXPECT_EQ(ResolveGamePath("data\\profiles.dat"), (root() / "xdg" / "durnavel" / "profiles.dat").string());
  // Names that extend the profile file's name go to the same user folder, so a new copy lies
  // beside the file it belongs to.
  EXPECT_EQ(ResolveGamePath("data\\profiles.dat.new"), (root() / "xdg" / "durnavel" / "profiles.dat.new").string());
  // A path that does not start with Data is left as it is.
  EXPECT_EQ(ResolveGamePath("other/file"), "other/file");
  EXPECT_EQ(ResolveGamePath("data\\settings.ini"), (root() / "config" / "durnavel" / "settings.ini").string());
  EXPECT_EQ(ResolveGamePath("data\\settings.ini.new7"),
            (root() / "config" / "durnavel" / "settings.ini.new7").string());
  // Of these names, the settings go to the configuration folder, while the desync file goes with
  // the profiles.
  EXPECT_EQ(ResolveGamePath("data\\desync.txt.new7"), (root() / "xdg" / "durnavel" / "desync.txt.new7").string());
  // What resolves into the installed tree is read-only; what resolves into the user's folder is
  // not, even before that folder exists.
  EXPECT_TRUE(GameFileIsReadOnly("Data/Image/STAR.TGA"));
  EXPECT_FALSE(GameFileIsReadOnly("data\\profiles.dat"));
  EXPECT_FALSE(GameFileIsReadOnly("data\\desync.txt"));
}

// The first start reads the shipped empty file without complaint; the first save makes the user's private folder and
// leaves the shipped file alone; from then on the user's own file is read.
TEST_F(GameLocationTest, AnInstalledGameReadsTheShippedFileUntilTheUserHasOne) {
  WriteAll(installedData() / "profiles.dat", "");
  UseInstalled();
  const fs::path userFile = root() / "xdg" / "durnavel" / "profiles.dat";

  ASSERT_TRUE(LoadProfiles());
  EXPECT_EQ(gProfileStore.count, BUILTIN_PROFILES);
  const int32_t keys[KEY_SLOT_COUNT] = {'W', 'S', 'A', 'D', 'Q'};
  const char* const names[KEY_SLOT_COUNT] = {"W", "S", "A", "D", "Q"};
  ASSERT_TRUE(CreateProfile("Jano", keys, names, 3));
  ASSERT_TRUE(SaveProfiles());

  // The file holds exactly one record: the built-in profiles are not saved with Jano's.
  EXPECT_EQ(fs::file_size(userFile), sizeof(Profile));
  EXPECT_EQ(fs::file_size(installedData() / "profiles.dat"), 0u);
  struct stat folder {};
  ASSERT_EQ(stat(userFile.parent_path().c_str(), &folder), 0);
  // The mask drops the file type bits that st_mode also carries, leaving the permissions.
  EXPECT_EQ(folder.st_mode & 0777, 0700u);

  // Emptying the store makes sure that Jano comes back from the file and not from memory.
  ResetProfileStore();
  ASSERT_TRUE(LoadProfiles());
  ASSERT_EQ(gProfileStore.count, BUILTIN_PROFILES + 1);
  EXPECT_STREQ(gProfileStore.profiles[BUILTIN_PROFILES].nickname, "Jano");
}

// A damaged shipped file fails the load, but the user's own file, which does not exist yet, is saved all the same.
TEST_F(GameLocationTest, ADamagedShippedFileDoesNotStopTheUsersSave) {
  // A pipe stands in for the damage, as the game reads regular files and refuses a pipe.
  ASSERT_EQ(mkfifo((installedData() / "profiles.dat").c_str(), 0600), 0);
  UseInstalled();
  EXPECT_FALSE(LoadProfiles());
  ASSERT_TRUE(SaveProfiles());
  EXPECT_TRUE(fs::is_regular_file(root() / "xdg" / "durnavel" / "profiles.dat"));
  // Still a pipe, so the save neither wrote to the shipped name nor replaced it.
  EXPECT_EQ(fs::status(installedData() / "profiles.dat").type(), fs::file_type::fifo);
}

// Installed, with no user data folder at all (root's cron jobs, a bare container): the shipped profiles are read, and
// nothing is written into the installed tree.
TEST_F(GameLocationTest, WithoutAUserFolderAnInstalledGameWritesNothingIntoItsTree) {
  // One record's worth of bytes loads as one profile after the built-in ones, and its contents
  // show up any later change to the file.
  const std::string seed(sizeof(Profile), 'x');
  WriteAll(installedData() / "profiles.dat", seed);
  const platform::GameLocation location = Choose({root() / "prefix" / "bin", "", "", "", "", ""});
  EXPECT_TRUE(location.noProfileFolder);
  platform::UseGameLocation(location);

  ASSERT_TRUE(LoadProfiles());
  EXPECT_EQ(gProfileStore.count, BUILTIN_PROFILES + 1);
  // Cleared so that the EROFS below must come from this save.
  errno = 0;
  EXPECT_FALSE(SaveProfiles());
  EXPECT_EQ(errno, EROFS);
  EXPECT_TRUE(GameFileIsReadOnly(PROFILE_FILE));  // so the failed save at exit adds no second line
  EXPECT_EQ(OpenGameFile("Data/other.dat", "wb"), nullptr);
  EXPECT_EQ(ReadAll(installedData() / "profiles.dat"), seed);
  // A temporary file left behind by the refused save would make it three.
  EXPECT_EQ(std::distance(fs::directory_iterator(installedData()), fs::directory_iterator()), 2);  // Image, the file
}

TEST_F(GameLocationTest, TheUsersOwnFileIsNeverReplacedByTheShippedOne) {
  WriteAll(installedData() / "profiles.dat", std::string(sizeof(Profile), 'x'));
  WriteAll(root() / "xdg" / "durnavel" / "profiles.dat", "");
  UseInstalled();
  ASSERT_TRUE(LoadProfiles());
  // The shipped file has one record, so reading it would give one more. The user's empty file wins
  // because it exists, not because of what it holds.
  EXPECT_EQ(gProfileStore.count, BUILTIN_PROFILES);
  EXPECT_EQ(ReadAll(root() / "xdg" / "durnavel" / "profiles.dat"), "");
}

}  // namespace
