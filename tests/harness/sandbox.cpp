// A throw-away working directory per test, with the build's data linked or copied in and its own profile file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "harness.h"

namespace fs = std::filesystem;

namespace harness {
namespace {
const fs::path DATA_DIR = DURNAVEL_DATA_DIR;

// Links `to` to `from`; where the system refuses links (Windows, short of an administrator's right), copies it.
void LinkOrCopy(const fs::path& from, const fs::path& to) {
  std::error_code linkError;
  if (fs::is_directory(from)) {
    fs::create_directory_symlink(from, to, linkError);
  } else {
    fs::create_symlink(from, to, linkError);
  }
  if (linkError) fs::copy(from, to, fs::copy_options::recursive);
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
      LinkOrCopy(entry.path(), to / relative);
    }
  }
}

void LinkDataFolder(const std::string& name, const fs::path& dataRoot, const std::set<std::string>& omit) {
  const fs::path source = DATA_DIR / name;
  if (!fs::is_directory(source)) return;  // not generated yet: the game will see missing files
  if (omit.empty()) {
    LinkOrCopy(source, dataRoot / name);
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

fs::path MakeTempDirectory(const std::string& prefix) {
  std::mt19937 names(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path folder = fs::temp_directory_path() / (prefix + "-" + std::to_string(names()));
    if (fs::create_directory(folder)) return folder;
  }
  ADD_FAILURE() << "cannot make a folder under " << fs::temp_directory_path();
  return {};
}

Sandbox::Sandbox(const SandboxOptions& options) : root_(MakeTempDirectory("durnavel-test")), previousDirectory_(fs::current_path()) {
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
