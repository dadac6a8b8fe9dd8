// Windows-style paths find the real files whatever the letter case.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services.h"
#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;

// Checks how game paths are resolved, opened, saved and set aside in a small real folder tree.
// SetUp builds the tree in a temporary folder named after the process id, so processes running
// side by side do not share one, and makes it the working directory. The game's relative paths
// therefore land in it, while the checks look at the same files through root_. TearDown must
// return to the old directory before deleting the tree, or the process would be left in a folder
// that is gone.
class GamePathsTest : public testing::Test {
 protected:
  void SetUp() override {
    originalDirectory_ = fs::current_path();
    root_ = fs::temp_directory_path() / ("durnavel_paths_" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Data" / "Image");
    fs::create_directories(root_ / "Data" / "Sound" / "shot");
    Touch("Data/Image/Star.tga");
    Touch("Data/Sound/shot/blastcan.wav");
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(originalDirectory_);
    fs::remove_all(root_);
  }
  // Replaces a file that exists, but makes no folders: the parent must be there already.
  void Touch(const std::string& path, const std::string& text = "x") { std::ofstream(root_ / path) << text; }

  fs::path originalDirectory_;
  fs::path root_;
};

TEST_F(GamePathsTest, ComponentsAreMatchedWithoutCaseAndMissingOnesKeptAsWritten) {
  // Backslashes become slashes and each part is matched in turn. In data\missing\File.TXT the
  // first part becomes Data; nothing matches the second, so it and what follows keep their
  // spelling. A trailing slash and a leading "./" are kept.
  const std::pair<const char*, const char*> cases[] = {
      {"data\\profiles.dat", "Data/profiles.dat"},
      {"DATA\\IMAGE\\STAR.TGA", "Data/Image/Star.tga"},
      {"Data/Sound/Shot/BlastCan.wav", "Data/Sound/shot/blastcan.wav"},
      {"data\\missing\\File.TXT", "Data/missing/File.TXT"},
      {"Data/Image/", "Data/Image/"},
      {"./data/image", "./Data/Image"},
      {"", ""},
  };
  for (const auto& [windowsPath, expected] : cases) EXPECT_EQ(ResolveGamePath(windowsPath), expected) << windowsPath;
  EXPECT_EQ(ResolveGamePath(nullptr), "");
  EXPECT_EQ(ResolveGamePath((root_.string() + "/DATA/image").c_str()), root_.string() + "/Data/Image");
}

TEST_F(GamePathsTest, AnExactSpellingWinsOverOtherCases) {
  // These are two separate files, which takes a file system that tells case apart. Capital letters
  // sort before small ones, so STAR.TGA is first when neither name fits exactly.
  Touch("Data/star.tga", "lower");
  Touch("Data/STAR.TGA", "upper");
  EXPECT_EQ(ResolveGamePath("data\\STAR.TGA"), "Data/STAR.TGA");
  EXPECT_EQ(ResolveGamePath("data\\star.tga"), "Data/star.tga");
  EXPECT_EQ(ResolveGamePath("data\\Star.Tga"), "Data/STAR.TGA");  // no exact one: the first in name order
}

TEST_F(GamePathsTest, FilesOpenAndAreSavedThroughTheResolvedNames) {
  Touch("Data/profiles.dat", "old");
  // The name in capitals must replace the existing file rather than add a second one beside it.
  // The length 3 leaves out the string's terminator.
  ASSERT_TRUE(SaveGameFile("DATA\\PROFILES.DAT", "new", 3));
  EXPECT_FALSE(fs::exists(root_ / "Data" / "profiles.dat.new"));
  FILE* saved = OpenGameFile("data\\profiles.dat", "rb");
  ASSERT_NE(saved, nullptr);
  // Zeroed and longer than the content, so the three bytes read end in a terminator for the
  // comparison.
  char text[8] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text, saved), 3u);
  std::fclose(saved);
  EXPECT_STREQ(text, "new");
  EXPECT_EQ(OpenGameFile("data\\nothing.dat", "rb"), nullptr);
  EXPECT_EQ(errno, ENOENT);
}

// Only a regular file opens for reading, and a pipe nobody writes to gives no wait.
TEST_F(GamePathsTest, OnlyARegularFileOpensForReading) {
  fs::create_directory(root_ / "Data" / "folder.dat");
  ASSERT_EQ(mkfifo((root_ / "Data" / "pipe.dat").c_str(), 0600), 0);
  const struct {
    const char* path;
    int error;
  } cases[] = {{"data\\folder.dat", EISDIR}, {"data\\pipe.dat", EINVAL}, {"/dev/null", EINVAL}};
  for (const auto& c : cases) {
    // Cleared in each round, or the EINVAL of one case could pass for that of the next.
    errno = 0;
    EXPECT_EQ(OpenGameFile(c.path, "rb"), nullptr) << c.path;
    EXPECT_EQ(errno, c.error) << c.path;
  }
}

TEST_F(GamePathsTest, SettingAsideNeverOverwritesAnEarlierFile) {
  Touch("Data/profiles.dat", "first");
  EXPECT_TRUE(SetGameFileAside("data\\profiles.dat", "data\\profiles.dat.bak"));
  EXPECT_FALSE(fs::exists(root_ / "Data" / "profiles.dat"));
  Touch("Data/profiles.dat", "second");
  errno = 0;
  // The backup name is taken now, so the call is refused: the backup still reads "first" and the
  // second file stays where it was.
  EXPECT_FALSE(SetGameFileAside("data\\profiles.dat", "data\\profiles.dat.bak"));
  EXPECT_EQ(errno, EEXIST);
  std::string kept;
  std::ifstream(root_ / "Data" / "profiles.dat.bak") >> kept;
  EXPECT_EQ(kept, "first");
  EXPECT_TRUE(fs::exists(root_ / "Data" / "profiles.dat"));
  errno = 0;
  EXPECT_FALSE(SetGameFileAside("data\\nothing.dat", "data\\nothing.bak"));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
