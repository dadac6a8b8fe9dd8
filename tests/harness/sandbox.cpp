// A throw-away working directory per test, with the build's data linked in and its own profile file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "harness.h"

namespace fs = std::filesystem;

namespace harness {
namespace {
const fs::path DATA_DIR = DURNAVEL_DATA_DIR;

fs::path MakeTempDirectory() {
  std::string pattern = (fs::temp_directory_path() / "durnavel-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a sandbox under " << fs::temp_directory_path();
  return pattern;
}

// Mirrors `from` into `to` as links to its files, skipping the paths (relative to `from`) in `omit`.
void LinkTreeWithout(const fs::path& from, const fs::path& to, const std::set<std::string>& omit) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path relative = fs::relative(entry.path(), from);
    if (omit.count(relative.generic_string())) continue;
    if (entry.is_directory()) {
      fs::create_directories(to / relative);
    } else {
      fs::create_symlink(entry.path(), to / relative);
    }
  }
}

void LinkDataFolder(const std::string& name, const fs::path& dataRoot, const std::set<std::string>& omit) {
  const fs::path source = DATA_DIR / name;
  if (!fs::is_directory(source)) return;  // not generated yet: the game will see missing files
  if (omit.empty()) {
    fs::create_directory_symlink(source, dataRoot / name);
  } else {
    LinkTreeWithout(source, dataRoot / name, omit);
  }
}
}  // namespace

Bytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out.good()) << "cannot write " << path;
}

Sandbox::Sandbox(const SandboxOptions& options) : root_(MakeTempDirectory()), previousDirectory_(fs::current_path()) {
  const fs::path dataRoot = root_ / "Data";
  fs::create_directories(dataRoot);
  if (options.images) LinkDataFolder("Image", dataRoot, options.missingImages);
  if (options.sounds) LinkDataFolder("Sound", dataRoot, {});
  fs::current_path(root_);
  if (options.emptyProfileFile) WriteProfileFile({});
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  fs::current_path(previousDirectory_, ignored);
  fs::remove_all(root_, ignored);
}

fs::path Sandbox::ProfilePath() const { return root_ / "Data" / "profiles.dat"; }

void Sandbox::WriteProfileFile(const std::vector<uint8_t>& bytes) const { WriteBytes(ProfilePath(), bytes); }

std::optional<std::vector<uint8_t>> Sandbox::ReadProfileFile() const {
  if (!fs::exists(ProfilePath())) return std::nullopt;
  return ReadBytes(ProfilePath());
}

void Sandbox::RemoveProfileFile() const { fs::remove(ProfilePath()); }

}  // namespace harness
