// Loading and saving the profile file: its byte image, damaged and foreign files, and saves that cannot complete.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/test_hooks.h"
#include "profile_test_support.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* FULL_DEVICE = "/dev/full";

}  // namespace

using ProfileFileTest = ProfileDirTest;

TEST_F(ProfileFileTest, MissingFileLeavesTheBuiltinsAndTheExitWritesAnEmptyFile) {
  EXPECT_FALSE(LoadProfiles());
  ExpectBuiltinsOnly();
  ASSERT_TRUE(SaveProfiles());
  ASSERT_TRUE(fs::exists(ProfileFile()));
  EXPECT_EQ(fs::file_size(ProfileFile()), 0u);
}

TEST_F(ProfileFileTest, EmptyFileMeansNoUserProfiles) {
  WriteBytes(ProfileFile(), {});
  EXPECT_TRUE(LoadProfiles());
  ExpectBuiltinsOnly();
}

TEST_F(ProfileFileTest, SaveWritesTheLoadedRecordsByteForBytePaddingIncluded) {
  const Bytes file = PatternFile(7);
  WriteBytes(ProfileFile(), file);
  ASSERT_TRUE(LoadProfiles());
  ASSERT_EQ(gProfileStore.count, BUILTIN_PROFILES + 7);
  EXPECT_EQ(UserSlotBytes(), file);
  EXPECT_NE(gProfileStore.profiles[2].padding[0], 0) << "the pattern must exercise the padding";

  // Built-in statistics gathered during the run never reach the file.
  gProfileStore.profiles[0].gamesWon = 5;
  ASSERT_TRUE(SaveProfiles());
  EXPECT_EQ(ReadBytes(ProfileFile()), file);
  EXPECT_FALSE(fs::exists(NewProfileFile(DataDir())));

  ResetProfileStore();
  ASSERT_TRUE(LoadProfiles());
  EXPECT_EQ(UserSlotBytes(), file);
  EXPECT_EQ(gProfileStore.profiles[0].gamesWon, 0);
}

TEST_F(ProfileFileTest, TrailingFragmentIsIgnoredAndDisappearsAtTheNextSave) {
  for (const size_t fragment : {size_t{100}, RECORD - 1}) {
    SCOPED_TRACE(fragment);
    ResetProfileStore();
    Bytes file = PatternFile(3);
    // All 0xFF, so a fragment that reached the slot would mark it a computer profile.
    file.insert(file.end(), fragment, 0xFF);
    WriteBytes(ProfileFile(), file);
    ASSERT_TRUE(LoadProfiles());
    EXPECT_EQ(gProfileStore.count, 5);
    EXPECT_EQ(gProfileStore.profiles[5].isComputer, 0);
    EXPECT_EQ(gProfileStore.profiles[5].keys[KEY_UP], 'w');
    ASSERT_TRUE(SaveProfiles());
    EXPECT_EQ(ReadBytes(ProfileFile()), Slice(file, 0, 3 * RECORD));
  }
}

// A file from a program with more room: the records the table cannot hold are not read into it, and the save writes
// them back unchanged after the table's own.
TEST_F(ProfileFileTest, RecordsBeyondTheTableSurviveTheSave) {
  const Bytes file = PatternFile(120);
  WriteBytes(ProfileFile(), file);
  ASSERT_TRUE(LoadProfiles());
  EXPECT_EQ(gProfileStore.count, PROFILE_CAPACITY);
  EXPECT_EQ(UserSlotBytes(), Slice(file, 0, USER_ROOM * RECORD));
  // The player copies lie right behind the table in memory.
  EXPECT_EQ(gProfileStore.players[0].keys[KEY_UP], 'w');
  EXPECT_EQ(gProfileStore.players[0].avatar, AVATAR_NONE);

  ASSERT_TRUE(DeleteProfile(BUILTIN_PROFILES));
  ASSERT_TRUE(CreateProfile("Novy", ARROW_BINDINGS.keys, ARROW_BINDINGS.names, 4));
  ASSERT_TRUE(SaveProfiles());
  Bytes expected = Slice(file, RECORD, (USER_ROOM - 1) * RECORD);
  const Bytes created = UserSlotBytes();
  expected.insert(expected.end(), created.end() - RECORD, created.end());
  const Bytes beyond = Slice(file, USER_ROOM * RECORD, 22 * RECORD);
  expected.insert(expected.end(), beyond.begin(), beyond.end());
  EXPECT_EQ(ReadBytes(ProfileFile()), expected);
}

TEST_F(ProfileFileTest, UnterminatedTextsEndInsideTheirFields) {
  Bytes file(RECORD, 'A');
  WriteBytes(ProfileFile(), file);
  ASSERT_TRUE(LoadProfiles());
  ASSERT_EQ(gProfileStore.count, 3);
  const Profile& loaded = gProfileStore.profiles[2];
  EXPECT_EQ(strlen(loaded.nickname), static_cast<size_t>(NICKNAME_FIELD - 1));
  for (const char* name : loaded.keyNames) EXPECT_EQ(strlen(name), static_cast<size_t>(KEY_NAME_FIELD - 1));
  // Only the last byte of each text field changed.
  Bytes expected = file;
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) expected[20 + KEY_NAME_FIELD * slot + KEY_NAME_FIELD - 1] = 0;
  expected[120 + NICKNAME_FIELD - 1] = 0;
  EXPECT_EQ(UserSlotBytes(), expected);
}

// Random lengths and bytes: every whole record up to the table's room loads unchanged apart from the text ends, texts
// stay inside their fields, and the file saves back.
TEST_F(ProfileFileTest, RandomFilesLoadSafely) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    ResetProfileStore();
    const size_t length = random() % (RECORD * (USER_ROOM + 4));
    Bytes file(length);
    const uint32_t zeroChance = random() % 4;  // from no zeros at all to many
    for (uint8_t& byte : file) byte = (random() % 4 < zeroChance) ? 0 : static_cast<uint8_t>(random());
    WriteBytes(ProfileFile(), file);

    ASSERT_TRUE(LoadProfiles());
    const int32_t records = std::min<int32_t>(static_cast<int32_t>(length / RECORD), USER_ROOM);
    ASSERT_EQ(gProfileStore.count, BUILTIN_PROFILES + records);
    for (int32_t r = 0; r < records; ++r) {
      const Profile& loaded = gProfileStore.profiles[BUILTIN_PROFILES + r];
      ASSERT_NE(memchr(loaded.nickname, 0, NICKNAME_FIELD), nullptr);
      for (const char* name : loaded.keyNames) ASSERT_NE(memchr(name, 0, KEY_NAME_FIELD), nullptr);
      Profile expected;
      memcpy(&expected, file.data() + r * RECORD, RECORD);
      TerminateProfileTexts(expected);
      ASSERT_EQ(memcmp(&loaded, &expected, RECORD), 0);
    }
    ASSERT_TRUE(SaveProfiles());
    ASSERT_EQ(fs::file_size(ProfileFile()), length / RECORD * RECORD) << "every whole record is written back";
  }
}

// Each way a save can fail, even for root: the result is false, the old file keeps its bytes and no new file is left.
TEST_F(ProfileFileTest, FailedSaveKeepsTheOldFile) {
  struct Case {
    const char* name;
    int32_t records;
    bool needsFullDisk;  // a link to the always-full device, which only Linux has
    void (*breakSave)(const fs::path& data);
  };
  const Case cases[] = {
      {"new file cannot be created", 3, false,
       [](const fs::path& data) { fs::create_directory(NewProfileFile(data)); }},
      {"disk full at close", 3, true,
       [](const fs::path& data) { fs::create_symlink(FULL_DEVICE, NewProfileFile(data)); }},
      {"disk full while writing", USER_ROOM, true,
       [](const fs::path& data) { fs::create_symlink(FULL_DEVICE, NewProfileFile(data)); }},
  };
  const Bytes old = PatternFile(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsFullDisk && !fs::exists(FULL_DEVICE)) continue;
    ResetProfileStore();
    fs::remove_all(DataDir());
    fs::create_directory(DataDir());
    WriteBytes(ProfileFile(), PatternFile(c.records));
    ASSERT_TRUE(LoadProfiles());
    WriteBytes(ProfileFile(), old);
    c.breakSave(DataDir());

    EXPECT_FALSE(SaveProfiles());
    EXPECT_EQ(ReadBytes(ProfileFile()), old);
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(NewProfileFile(DataDir()))));
  }
}

// A failure at each step of the save: the old file survives whole and the failed save says why. The kill -9 at each
// step, which needs fork, is in profile_file_damage_test.cpp.
TEST_F(ProfileFileTest, AFailureAtAnyStepOfTheSaveKeepsTheOldFile) {
  ExpectEachInterruptedSaveKeepsTheOldFile([](platform_test::SaveStep step) {
    platform_test::SetSaveFault(step, platform_test::SaveFault::Fail);
    errno = 0;
    EXPECT_FALSE(SaveProfiles());
    EXPECT_EQ(errno, EIO);
    platform_test::SetSaveFault(step, platform_test::SaveFault::None);
  });
}

TEST_F(ProfileFileTest, SaveFailsWhenTheFileCannotBeReplacedOrTheFolderIsMissing) {
  WriteBytes(ProfileFile(), PatternFile(2));
  ASSERT_TRUE(LoadProfiles());

  fs::remove(ProfileFile());
  fs::create_directory(ProfileFile());
  WriteBytes(ProfileFile() / "kept", {});
  EXPECT_FALSE(SaveProfiles());
  EXPECT_FALSE(fs::exists(NewProfileFile(DataDir())));

  fs::remove_all(DataDir());
  WriteBytes(DataDir(), {});  // a file where the folder should be
  EXPECT_FALSE(SaveProfiles());
}

#ifdef _WIN32
// The Linux build's own test kills a save; here the question is whether Windows' process check tells a process that
// has ended from one that runs. A child kept open after its end still owns its id, so no new process can take it.
TEST_F(ProfileFileTest, AtTheStartANewFileOfAnEndedProcessGoesAndARunningOnesStays) {
  char self[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
  std::string commandLine = std::string("\"") + self + "\" --gtest_list_tests";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                             &startup, &child));
  ASSERT_EQ(WaitForSingleObject(child.hProcess, 60000), WAIT_OBJECT_0);

  WriteBytes(ProfileFile(), PatternFile(2));
  const fs::path ended = DataDir() / ("profiles.dat.new" + std::to_string(child.dwProcessId));
  const fs::path running = DataDir() / ("profiles.dat.new" + std::to_string(GetCurrentProcessId()));
  const fs::path noProcess = DataDir() / "profiles.dat.new999999";  // not a multiple of four, as every process id is
  for (const fs::path& file : {ended, running, noProcess}) WriteBytes(file, {});
  ASSERT_TRUE(LoadProfiles());
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  EXPECT_FALSE(fs::exists(ended));
  EXPECT_FALSE(fs::exists(noProcess));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_EQ(gProfileStore.count, BUILTIN_PROFILES + 2);
}
#endif
