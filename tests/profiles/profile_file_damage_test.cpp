// Profile files that only Linux can make: unreadable, unreadable part-way, pipes, and saves killed at any step.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "platform/test_hooks.h"
#include "profile_test_support.h"

namespace fs = std::filesystem;

using ProfileFileTest = ProfileDirTest;

// A file under the profile file's name that cannot be loaded is set aside whole before the first save replaces it, and
// an earlier copy set aside is never overwritten.
TEST_F(ProfileFileTest, AFileThatFailsToLoadIsSetAsideBeforeTheSave) {
  const Bytes old = PatternFile(2);
  struct Case {
    const char* name;
    bool (*place)(const fs::path& file, const Bytes& old);
  };
  const Case cases[] = {
      {"unreadable file",
       [](const fs::path& file, const Bytes& old) {
         WriteBytes(file, old);
         fs::permissions(file, fs::perms::none);
         return geteuid() != 0;  // permissions do not stop root
       }},
      {"read error", [](const fs::path& file, const Bytes&) {
         fs::create_symlink("/proc/self/mem", file);  // reading its first page fails
         return true;
       }},
  };
  const fs::path backup = DataDir() / "profiles.dat.bak";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProfileStore();
    fs::remove_all(DataDir());
    fs::create_directory(DataDir());
    if (!c.place(ProfileFile(), old)) continue;
    const fs::file_type placed = fs::symlink_status(ProfileFile()).type();

    EXPECT_FALSE(LoadProfiles());
    ExpectBuiltinsOnly();
    ASSERT_TRUE(CreateProfile("Novy", ARROW_BINDINGS.keys, ARROW_BINDINGS.names, 4));
    ASSERT_TRUE(SaveProfiles());
    EXPECT_EQ(fs::symlink_status(backup).type(), placed);
    EXPECT_EQ(fs::file_size(ProfileFile()), RECORD);

    // The next run's damaged file is set aside under the next name, and the copy set aside first stays.
    ResetProfileStore();
    fs::remove(ProfileFile());
    fs::create_symlink("/proc/self/mem", ProfileFile());
    EXPECT_FALSE(LoadProfiles());
    ASSERT_TRUE(SaveProfiles());
    EXPECT_EQ(fs::symlink_status(backup).type(), placed);
    EXPECT_EQ(fs::symlink_status(DataDir() / "profiles.dat.bak1").type(), fs::file_type::symlink);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ProfileFile())));
    if (placed == fs::file_type::regular) {
      fs::permissions(backup, fs::perms::owner_read);
      EXPECT_EQ(ReadBytes(backup), old);
    }
  }
}

// A file far larger than any real one is not read at all (a sparse 2 GB file must not take 2 GB of memory and a 2 GB
// save): it loads as a damaged file and is set aside whole.
TEST_F(ProfileFileTest, AFileAboveOneMegabyteIsRefusedAndSetAside) {
  constexpr uintmax_t LIMIT = 1 << 20;
  const struct {
    uintmax_t size;
    bool loads;
  } cases[] = {{LIMIT, true}, {LIMIT + 1, false}, {uintmax_t{2} << 30, false}};
  const fs::path backup = DataDir() / "profiles.dat.bak";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    ResetProfileStore();
    fs::remove_all(DataDir());
    fs::create_directory(DataDir());
    WriteBytes(ProfileFile(), PatternFile(1));
    fs::resize_file(ProfileFile(), c.size);  // sparse: zeros the disk never holds

    EXPECT_EQ(LoadProfiles(), c.loads);
    EXPECT_EQ(gProfileStore.count, c.loads ? PROFILE_CAPACITY : BUILTIN_PROFILES);
    ASSERT_TRUE(SaveProfiles());
    EXPECT_EQ(fs::exists(backup), !c.loads);
    if (!c.loads) {
      EXPECT_EQ(fs::file_size(backup), c.size);
    }
  }
}

// A damaged file of three profiles beside copies set aside by earlier runs: it takes the first free name, and every
// earlier copy keeps its bytes.
TEST_F(ProfileFileTest, AnEarlierCopySetAsideIsNeverReplaced) {
  const Bytes oldest = {'o', 'l', 'd', 'b', 'a', 'k'};
  const Bytes older = PatternFile(1);
  WriteBytes(DataDir() / "profiles.dat.bak", oldest);
  WriteBytes(DataDir() / "profiles.dat.bak1", older);
  Bytes damaged = PatternFile(3);
  damaged.resize(2 << 20);  // too large to load
  WriteBytes(ProfileFile(), damaged);

  EXPECT_FALSE(LoadProfiles());
  ASSERT_TRUE(SaveProfiles());
  EXPECT_EQ(ReadBytes(DataDir() / "profiles.dat.bak"), oldest);
  EXPECT_EQ(ReadBytes(DataDir() / "profiles.dat.bak1"), older);
  EXPECT_EQ(ReadBytes(DataDir() / "profiles.dat.bak2"), damaged);
  EXPECT_EQ(fs::file_size(ProfileFile()), 0u);
}

// With every name for a copy taken, nothing is saved: the damaged file and every copy stay as they are.
TEST_F(ProfileFileTest, WithNoFreeNameForACopyTheSaveIsRefused) {
  WriteBytes(DataDir() / "profiles.dat.bak", {});
  for (int number = 1; number < 1000; ++number) {
    WriteBytes(DataDir() / ("profiles.dat.bak" + std::to_string(number)), {});
  }
  Bytes damaged = PatternFile(3);
  damaged.resize(2 << 20);  // too large to load
  WriteBytes(ProfileFile(), damaged);
  EXPECT_FALSE(LoadProfiles());
  ASSERT_TRUE(CreateProfile("Novy", ARROW_BINDINGS.keys, ARROW_BINDINGS.names, 4));
  EXPECT_FALSE(SaveProfiles());
  EXPECT_EQ(ReadBytes(ProfileFile()), damaged);
  EXPECT_EQ(fs::file_size(DataDir() / "profiles.dat.bak999"), 0u);
}

// A folder or a pipe under the profile file's name is neither moved nor replaced: the load and the save fail (with
// their boxes) and leave it as it was.
TEST_F(ProfileFileTest, AFolderOrAPipeUnderTheProfileNameIsLeftAlone) {
  const std::pair<const char*, bool (*)(const fs::path&)> cases[] = {
      {"folder", [](const fs::path& file) { return fs::create_directory(file); }},
      {"pipe", [](const fs::path& file) { return mkfifo(file.c_str(), 0600) == 0; }},
  };
  for (const auto& [name, place] : cases) {
    SCOPED_TRACE(name);
    ResetProfileStore();
    fs::remove_all(DataDir());
    fs::create_directory(DataDir());
    ASSERT_TRUE(place(ProfileFile()));
    struct stat before {};
    ASSERT_EQ(lstat(ProfileFile().c_str(), &before), 0);

    EXPECT_FALSE(LoadProfiles());
    ASSERT_TRUE(CreateProfile("Novy", ARROW_BINDINGS.keys, ARROW_BINDINGS.names, 4));
    EXPECT_FALSE(SaveProfiles());
    struct stat after {};
    ASSERT_EQ(lstat(ProfileFile().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_FALSE(fs::exists(fs::symlink_status(DataDir() / "profiles.dat.bak")));
    EXPECT_EQ(std::distance(fs::directory_iterator(DataDir()), fs::directory_iterator()), 1) << "no new file left";
  }
}

// Root writes into a read-only folder all the same, so only an ordinary user sees this save fail.
TEST_F(ProfileFileTest, ASaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  const Bytes old = PatternFile(2);
  WriteBytes(ProfileFile(), old);
  ASSERT_TRUE(LoadProfiles());
  ASSERT_TRUE(DeleteProfile(BUILTIN_PROFILES));
  fs::permissions(DataDir(), fs::perms::owner_read | fs::perms::owner_exec);
  const bool saved = SaveProfiles();
  const int reason = errno;
  fs::permissions(DataDir(), fs::perms::owner_all);
  EXPECT_FALSE(saved);
  EXPECT_EQ(reason, EACCES);
  EXPECT_EQ(ReadBytes(ProfileFile()), old);
}

// A kill -9 at each step of the save, as a crash or a power loss would give: the old file survives whole, and the next
// save succeeds and cleans up.
TEST_F(ProfileFileTest, AKillAtAnyStepOfTheSaveKeepsTheOldFile) {
  ExpectEachInterruptedSaveKeepsTheOldFile([](platform_test::SaveStep step) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform_test::SetSaveFault(step, platform_test::SaveFault::Kill);
      SaveProfiles();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  });
}

// A save killed midway leaves its new file behind; the next start removes it, but not the new file of a save still
// running in another process, nor a file that only looks like one.
TEST_F(ProfileFileTest, TheNextStartRemovesTheNewFileOfAKilledSave) {
  WriteBytes(ProfileFile(), PatternFile(2));
  ASSERT_TRUE(LoadProfiles());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform_test::SetSaveFault(platform_test::SaveStep::Rename, platform_test::SaveFault::Kill);
    SaveProfiles();
    _exit(0);
  }
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const fs::path killed = DataDir() / ("profiles.dat.new" + std::to_string(child));
  ASSERT_TRUE(fs::exists(killed));
  const fs::path running = DataDir() / ("profiles.dat.new" + std::to_string(getppid()));
  const fs::path lookalikes[] = {DataDir() / "profiles.dat.newer", DataDir() / "profiles.dat.new12x",
                                 DataDir() / "profiles.dat.new", DataDir() / "profiles.dat.new12345678901"};
  WriteBytes(running, {});
  for (const fs::path& lookalike : lookalikes) WriteBytes(lookalike, {});

  ResetProfileStore();
  ASSERT_TRUE(LoadProfiles());
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(running));
  for (const fs::path& lookalike : lookalikes) EXPECT_TRUE(fs::exists(lookalike)) << lookalike;
  EXPECT_EQ(gProfileStore.count, BUILTIN_PROFILES + 2);
}
