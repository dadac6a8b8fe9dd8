// The real executable given command lines it must refuse: it ends with 2 and a reason before it touches any file,
// which the test checks by comparing the files it named, and everything around them, before and after.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "harness/real_game.h"

namespace {

namespace fs = std::filesystem;

// What a file is as far as a run could have changed it: where it is, what it is, its content and its times.
std::string Describe(const fs::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return path.string() + " missing\n";
  std::ostringstream out;
  out << path.string() << " mode " << status.st_mode << " inode " << status.st_ino << " device " << status.st_rdev
      << " size " << status.st_size << " modified " << status.st_mtim.tv_sec << "." << status.st_mtim.tv_nsec;
  if (S_ISREG(status.st_mode)) {
    std::ifstream in(path, std::ios::binary);
    out << " bytes " << std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out.str() + "\n";
}

// The folder and everything under it.
std::string Snapshot(const fs::path& folder) {
  std::string snapshot = Describe(folder);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) snapshot += Describe(entry.path());
  return snapshot;
}

struct ProgramRun {
  int exitCode;
  std::string errors;
};

// No display is given: a refusal must come before the game would look for one.
ProgramRun RunGame(const fs::path& folder, const std::string& arguments) {
  const fs::path errors = folder.parent_path() / "stderr.txt";
  const std::string command = "cd '" + folder.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 '" +
                              harness::GamePath() + "' " + arguments + " >/dev/null 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  std::ifstream in(errors);
  return {WEXITSTATUS(status), std::string(std::istreambuf_iterator<char>(in), {})};
}

TEST(CommandLineRefusalTest, EachRefusalEndsWithTwoAndAReasonAndLeavesEveryFileAsItWas) {
  const harness::Sandbox sandbox;
  const fs::path root = sandbox.Root() / "player";
  const fs::path data = sandbox.Root() / "Data";
  fs::create_directories(root / "folder");
  std::ofstream(root / "folder" / "notes.txt") << "kept";
  ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
  fs::create_directory_symlink(root / "folder", root / "link-to-folder");
  std::ofstream(root / "profiles.dat") << "";
  // A device of the test's own, never /dev/null itself: a build that took it would move the machine's.
  if (mknod((root / "null-device").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "mknod needs root";
  fs::create_directories(root / "no-data" / "Sound");
  const std::string inData = "--data '" + data.string() + "' ";
  const struct {
    std::string arguments;
    std::string reason;
  } cases[] = {
      {inData + "--profiles folder", "--profiles folder is not a regular file"},
      {inData + "--profiles pipe", "--profiles pipe is not a regular file"},
      {inData + "--profiles link-to-folder", "--profiles link-to-folder is not a regular file"},
      {inData + "--profiles null-device", "--profiles null-device is not a regular file"},
      {"--data no-data --profiles profiles.dat", "--data no-data does not hold the game's data"},
      {inData + "--window --fullscreen", "options '--window' and '--fullscreen' contradict each other"},
      {inData + "--profiles profiles.dat --scale 9", "option '--scale' does not take '9'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const std::string before = Snapshot(root);
    const ProgramRun run = RunGame(root, c.arguments);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_EQ(run.errors.rfind("durnavel: " + c.reason, 0), 0u) << run.errors;
    EXPECT_EQ(Snapshot(root), before);
  }
}

}  // namespace
