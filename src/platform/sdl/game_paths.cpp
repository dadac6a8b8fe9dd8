// Windows-style game paths on a case-sensitive file system, in the folders the game location names.
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/game_location.h"
#include "platform/services.h"
#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;

// Splits at each '/' and drops empty parts, so leading, doubled and trailing slashes leave no
// trace: "a//b/" gives "a" and "b".
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> components;
  size_t start = 0;
  while (start <= path.size()) {
    // After the last slash find returns npos, which the minimum turns into the path's length;
    // start then passes the end and the loop stops.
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
  // A missing or unreadable folder sets the error code instead of throwing, and counts as having
  // no match.
  for (fs::directory_iterator entry(folder, error); !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // Directory order is unspecified, so the smallest name is kept to make the choice repeatable:
    // "DATA" wins over "Data".
    if (strcasecmp(name.c_str(), component.c_str()) == 0 && (!match || name < *match)) match = name;
  }
  return match;
}

}  // namespace

std::string ResolveGamePath(const char* windowsPath) {
  if (windowsPath == nullptr) return "";
  std::string path = windowsPath;
  std::replace(path.begin(), path.end(), '\\', '/');
  const platform::MappedGamePath mapped = platform::MapGamePath(path);
  fs::path resolved = mapped.base;
  bool stillExists = true;
  for (const std::string& component : Components(mapped.rest)) {
    std::optional<std::string> entry;
    // An empty base means the working directory. "." stands in for the search only, so the result
    // stays relative without a "./" in front.
    if (stillExists) entry = ExistingEntry(resolved.empty() ? fs::path(".") : resolved, component);
    // Once a component is missing, the rest are appended as the game spells them, which gives a
    // usable path for a file yet to be created.
    stillExists = entry.has_value();
    resolved /= entry.value_or(component);
  }
  std::string result = resolved.string();
  // Components dropped the trailing slash, so it is put back for callers that passed one.
  if (path.size() > 1 && path.back() == '/') result += '/';
  return result;
}

FILE* OpenGameFile(const char* windowsPath, const char* mode) {
  return platform::OpenLocatedFile(ResolveGamePath(windowsPath), mode);
}

bool GameFileIsReadOnly(const char* windowsPath) { return platform::InInstalledTree(ResolveGamePath(windowsPath)); }

FILE* platform::OpenRegularFile(const std::string& path, const char* mode) {
  // Modes that can write, "r+" included, go straight to fopen; only plain reading gets the checks
  // below.
  if (std::string_view(mode).find_first_of("wa+") != std::string_view::npos) return std::fopen(path.c_str(), mode);
  // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    // Chosen before close, which may change errno. When fstat fails, status is still zeroed, so
    // the reason is EINVAL.
    const int reason = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    close(descriptor);
    errno = reason;
    return nullptr;
  }
  // O_NONBLOCK was needed only for the open, so it is cleared before the stream reads.
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  FILE* file = fdopen(descriptor, mode);
  // On success the stream owns the descriptor and fclose closes it; only a failed fdopen leaves it
  // to be closed here.
  if (file == nullptr) close(descriptor);
  return file;
}
