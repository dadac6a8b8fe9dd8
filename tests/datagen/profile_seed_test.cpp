// The generator seeds an empty profile file and never touches one that is there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "datagen/profile_seed.h"

namespace {

namespace fs = std::filesystem;

TEST(ProfileSeedTest, AnEmptyFileIsWrittenOnlyWhereNoneExists) {
  const fs::path folder = fs::temp_directory_path() / ("durnavel_seed_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "profiles.dat";

  ASSERT_TRUE(datagen::WriteEmptyProfileFileIfMissing(folder));
  ASSERT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(fs::file_size(file), 0u);

  std::ofstream(file, std::ios::binary) << "player's records";
  EXPECT_TRUE(datagen::WriteEmptyProfileFileIfMissing(folder));
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "player's records");

  // A link to the player's file elsewhere counts as theirs too, even when it points nowhere yet.
  fs::remove(file);
  fs::create_symlink(folder / "elsewhere.dat", file);
  EXPECT_TRUE(datagen::WriteEmptyProfileFileIfMissing(folder));
  EXPECT_FALSE(fs::exists(folder / "elsewhere.dat"));

  EXPECT_FALSE(datagen::WriteEmptyProfileFileIfMissing(folder / "missing"));
  fs::remove_all(folder);
}

}  // namespace
