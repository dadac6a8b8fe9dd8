// Which of the game's files follow the player's profiles out of a Data\ that cannot be written (Program Files) into
// the application data, and which stay.
#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "platform/windows/game_folder.h"

namespace {

constexpr char USER_FOLDER[] = "C:\\users\\a\\AppData\\Roaming\\Durnavel";

TEST(GameFolderTest, ThePlayersOwnFilesAndOnlyTheyFollowTheProfiles) {
  const struct {
    const char* gamePath;
    const char* moved;  // "" stays in Data\ .
  } cases[] = {
      {"data\\profiles.dat", "\\profiles.dat"},
      {"data\\profiles.dat.bak2", "\\profiles.dat.bak2"},
      {"Data\\PROFILES.DAT.new42", "\\PROFILES.DAT.new42"},
      {"data\\desync.txt", "\\desync.txt"},
      {"DATA\\Desync.TXT", "\\Desync.TXT"},
      {"data\\desync.txt.old", ""},
      {"data\\Image\\desync.txt", ""},
      {"data\\Image\\Kruzok\\1.tga", ""},
      {"data\\Sound\\shot.wav", ""},
      {"profiles.dat", ""},
      {"data\\", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string expected = *c.moved != 0 ? USER_FOLDER + std::string(c.moved) : "";
    EXPECT_EQ(platform::UserFilePath(c.gamePath, USER_FOLDER), expected) << c.gamePath;
  }
}

TEST(GameFolderTest, AWritableDataFolderKeepsThemAll) {
  harness::Sandbox sandbox;  // the working folder, with a Data\ the test may write
  for (const char* gamePath : {"data\\profiles.dat", "data\\desync.txt"}) {
    EXPECT_EQ(platform::MovedUserFilePath(gamePath), "") << gamePath;
  }
}

}  // namespace
