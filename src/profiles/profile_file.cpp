// Reads and writes the user profiles as headerless 392-byte records, the byte image of the record in memory.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/win32.h"
#include "profiles/profile_store.h"

namespace {

// Where a file that exists but could not be loaded goes before the first save, so the save never destroys it: the
// first of "profiles.dat.bak", "profiles.dat.bak1", "profiles.dat.bak2", ... that is free, so no earlier one is lost
// either. Past the last of them the save is refused.
constexpr const char* PROFILE_FILE_BACKUP = "data\\profiles.dat.bak";
constexpr int BACKUP_NAMES = 1000;

// Far above any real file (about 2 600 records, 26 times the table), so that a huge file is refused before it is read
// into memory and written back.
constexpr long MAX_FILE_BYTES = 1 << 20;

struct BuiltinProfile {
  const char* nickname;
  int32_t avatar;
};
constexpr BuiltinProfile BUILTINS[BUILTIN_PROFILES] = {{"UI Predator", 0}, {"UI Robocop", 1}};

// What the last load found beyond the table: a file written by a program with more room keeps its further records,
// and a file that could not be read is set aside before it is replaced.
struct LoadedFile {
  std::vector<uint8_t> recordsBeyondTable;
  bool setAsideBeforeSave = false;
};
LoadedFile gLoadedFile;

void InstallBuiltinProfiles() {
  for (int32_t slot = 0; slot < BUILTIN_PROFILES; ++slot) {
    Profile& profile = gProfileStore.profiles[slot];
    profile.avatar = BUILTINS[slot].avatar;
    profile.isComputer = 1;
    CopyProfileText(profile.nickname, NICKNAME_FIELD, BUILTINS[slot].nickname);
  }
}

// Whole records only: a trailing fragment is not a profile. False on a read error.
bool ReadRecords(FILE* file) {
  Profile record;
  while (fread(&record, 1, sizeof(record), file) == sizeof(record)) {
    if (gProfileStore.count < PROFILE_CAPACITY) {
      TerminateProfileTexts(record);
      gProfileStore.profiles[gProfileStore.count++] = record;
    } else {
      const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
      gLoadedFile.recordsBeyondTable.insert(gLoadedFile.recordsBeyondTable.end(), bytes, bytes + sizeof(record));
    }
  }
  return ferror(file) == 0;
}

// Also false when the stream cannot tell its size.
bool WithinSizeLimit(FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file);
  return size >= 0 && size <= MAX_FILE_BYTES && std::fseek(file, 0, SEEK_SET) == 0;
}

std::vector<uint8_t> FileImage() {
  std::vector<uint8_t> image;
  for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count && slot < PROFILE_CAPACITY; ++slot) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&gProfileStore.profiles[slot]);
    image.insert(image.end(), bytes, bytes + sizeof(Profile));
  }
  image.insert(image.end(), gLoadedFile.recordsBeyondTable.begin(), gLoadedFile.recordsBeyondTable.end());
  return image;
}

}  // namespace

void ResetProfileFile() { gLoadedFile = {}; }

bool LoadProfiles() {
  InstallBuiltinProfiles();
  gProfileStore.count = BUILTIN_PROFILES;
  ResetProfileFile();
  RemoveAbandonedSaveFiles(PROFILE_FILE);
  FILE* file = OpenGameFile(PROFILE_FILE, "rb");
  if (file == nullptr) {
    gLoadedFile.setAsideBeforeSave = errno != ENOENT;
    return false;
  }
  const bool read = WithinSizeLimit(file) && ReadRecords(file);
  fclose(file);
  if (read) return true;
  // Half a file is not loaded: the run goes on with the built-in profiles and the file is kept aside.
  gProfileStore.count = BUILTIN_PROFILES;
  ResetProfileFile();
  gLoadedFile.setAsideBeforeSave = true;
  return false;
}

// True when the file is set aside or there is none to set aside: a file that could not be opened may be the shipped
// one read in place of the player's own, which does not exist yet.
bool SetFileAside() {
  for (int number = 0; number < BACKUP_NAMES; ++number) {
    const std::string aside = PROFILE_FILE_BACKUP + (number > 0 ? std::to_string(number) : "");
    if (SetGameFileAside(PROFILE_FILE, aside.c_str()) || errno == ENOENT) return true;
    if (errno != EEXIST) break;
  }
  std::fprintf(stderr, "durnavel: the profiles are not saved: %s could not be set aside (%s)\n",
               ResolveGamePath(PROFILE_FILE).c_str(), std::strerror(errno));
  return false;
}

bool SaveProfiles() {
  if (gLoadedFile.setAsideBeforeSave) {
    if (!SetFileAside()) return false;
    gLoadedFile.setAsideBeforeSave = false;
  }
  const std::vector<uint8_t> image = FileImage();
  return SaveGameFile(PROFILE_FILE, image.data(), image.size());
}
