// The order of the save's system calls, seen from below: this executable stands in for fsync and rename (the platform
// layer's calls reach these before the C library's), so a save that skipped a flush or flushed at the wrong moment
// fails here even though the file it leaves looks right.
#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "profile_test_support.h"

namespace {

bool gRecording = false;
std::vector<std::string> gCalls;

std::string PathOfDescriptor(int descriptor) {
  char path[PATH_MAX] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), path, sizeof(path) - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : "?";
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor) {
  if (gRecording) gCalls.push_back("fsync " + PathOfDescriptor(descriptor));
  static const auto next = Next<int (*)(int)>("fsync");
  return next(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
  if (gRecording) {
    gCalls.push_back("rename " + std::filesystem::weakly_canonical(from).string() + " " +
                     std::filesystem::weakly_canonical(to).string());
  }
  static const auto next = Next<int (*)(const char*, const char*)>("rename");
  return next(from, to);
}

using SaveOrderTest = ProfileDirTest;

TEST_F(SaveOrderTest, TheNewFileIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
  ASSERT_FALSE(LoadProfiles());
  const std::filesystem::path data = std::filesystem::canonical(DataDir());
  const std::string fresh = NewProfileFile(data).string();
  gCalls.clear();
  gRecording = true;
  const bool saved = SaveProfiles();
  gRecording = false;
  ASSERT_TRUE(saved);
  const std::vector<std::string> expected = {
      "fsync " + fresh,
      "rename " + fresh + " " + (data / "profiles.dat").string(),
      "fsync " + data.string(),
  };
  EXPECT_EQ(gCalls, expected);
}
