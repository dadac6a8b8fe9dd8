// Windows-style game paths on a case-sensitive file system, and the working directory the game expects.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;

// The path is relative, so finding it as a folder shows that the current directory is already the
// one the game's paths start from.
constexpr const char* IMAGE_FOLDER = "Data/Image";
constexpr const char* OWN_EXECUTABLE = "/proc/self/exe";

std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> components;
  size_t start = 0;
  while (start <= path.size()) {
    // With no further slash, find gives npos; the cap at the size makes the next start size + 1,
    // which ends the loop instead of wrapping round to 0. "a//b/" gives "a" and "b", as empty
    // pieces are dropped below.
    const size_t end = std::min(path.find('/', start), path.size());
    if (end > start) components.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return components;
}

// The entry of folder named like component: the exact spelling when it exists, else the first match without case in
// name order, else nothing.
std::optional<std::string> ExistingEntry(const fs::path& folder, const std::string& component) {
  std::error_code error;
  if (component == "." || component == ".." || fs::exists(folder / component, error)) return component;
  std::optional<std::string> match;
  const fs::directory_iterator end;
  for (fs::directory_iterator entry(folder, error); !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // A folder lists its entries in no fixed order, so the smallest name is kept: "IMAGE" wins
    // over "Image" whichever comes first.
    if (strcasecmp(name.c_str(), component.c_str()) == 0 && (!match || name < *match)) match = name;
  }
  return match;
}

}  // namespace

std::string ResolveGamePath(const char* windowsPath) {
  if (windowsPath == nullptr) return "";
  std::string path = windowsPath;
  std::replace(path.begin(), path.end(), '\\', '/');
  const bool absolute = !path.empty() && path.front() == '/';
  fs::path resolved = absolute ? fs::path("/") : fs::path();
  bool stillExists = true;
  for (const std::string& component : Components(path)) {
    std::optional<std::string> entry;
    // A relative path is searched from ".", which does not enter the result. After the first
    // missing component the rest keep the caller's spelling, with no lookup.
    if (stillExists) entry = ExistingEntry(resolved.empty() ? fs::path(".") : resolved, component);
    stillExists = entry.has_value();
    resolved /= entry.value_or(component);
  }
  std::string result = resolved.string();
  // Components drops a closing slash, so it is put back, but a lone "/" must not become "//".
  if (path.size() > 1 && path.back() == '/') result += '/';
  return result;
}

FILE* OpenGameFile(const char* windowsPath, const char* mode) {
  return std::fopen(ResolveGamePath(windowsPath).c_str(), mode);
}

bool ReplaceGameFile(const char* sourcePath, const char* targetPath) {
  return std::rename(ResolveGamePath(sourcePath).c_str(), ResolveGamePath(targetPath).c_str()) == 0;
}

void PrepareWorkingDirectory() {
  std::error_code error;
  // Failures here are ignored: the process then stays in the directory it was started from.
  if (fs::is_directory(ResolveGamePath(IMAGE_FOLDER), error)) return;
  const fs::path executable = fs::read_symlink(OWN_EXECUTABLE, error);
  if (!error) fs::current_path(executable.parent_path(), error);
}
