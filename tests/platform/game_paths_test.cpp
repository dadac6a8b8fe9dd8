// Windows-style paths find the real files whatever the letter case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;

class GamePathsTest : public testing::Test {
 protected:
  void SetUp() override {
    originalDirectory_ = fs::current_path();
    root_ = fs::temp_directory_path() / ("durnavel_paths_" + std::to_string(getpid()));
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
  void Touch(const std::string& path, const std::string& text = "x") { std::ofstream(root_ / path) << text; }

  fs::path originalDirectory_;
  fs::path root_;
};

TEST_F(GamePathsTest, ComponentsAreMatchedWithoutCaseAndMissingOnesKeptAsWritten) {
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
  Touch("Data/star.tga", "lower");
  Touch("Data/STAR.TGA", "upper");
  EXPECT_EQ(ResolveGamePath("data\\STAR.TGA"), "Data/STAR.TGA");
  EXPECT_EQ(ResolveGamePath("data\\star.tga"), "Data/star.tga");
  EXPECT_EQ(ResolveGamePath("data\\Star.Tga"), "Data/STAR.TGA");  // no exact one: the first in name order
}

TEST_F(GamePathsTest, FilesOpenAndAreReplacedThroughTheResolvedNames) {
  FILE* created = OpenGameFile("data\\profiles.tmp", "wb");
  ASSERT_NE(created, nullptr);
  std::fputs("new", created);
  std::fclose(created);
  Touch("Data/profiles.dat", "old");
  EXPECT_TRUE(ReplaceGameFile("data\\profiles.tmp", "DATA\\PROFILES.DAT"));
  EXPECT_FALSE(fs::exists(root_ / "Data" / "profiles.tmp"));
  std::ifstream replaced(root_ / "Data" / "profiles.dat");
  std::string text;
  replaced >> text;
  EXPECT_EQ(text, "new");
  EXPECT_FALSE(ReplaceGameFile("data\\nothing.tmp", "data\\profiles.dat"));
  EXPECT_EQ(OpenGameFile("data\\nothing.dat", "rb"), nullptr);
}

}  // namespace
