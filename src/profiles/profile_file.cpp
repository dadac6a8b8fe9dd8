// Reads and writes the user profiles as headerless 392-byte records, the byte image of the record in memory.
#include <cstdio>
#include <cstring>

#include "platform/win32.h"
#include "profiles/profile_store.h"

namespace {

// Written completely first and only then put in the place of the old file, so a failed save never costs the old one.
constexpr const char* PROFILE_FILE_NEW = "data\\profiles.dat.new";

struct BuiltinProfile {
  const char* nickname;
  int32_t avatar;
};
constexpr BuiltinProfile BUILTINS[BUILTIN_PROFILES] = {{"UI Predator", 0}, {"UI Robocop", 1}};

void InstallBuiltinProfiles() {
  for (int32_t slot = 0; slot < BUILTIN_PROFILES; ++slot) {
    Profile& profile = gProfileStore.profiles[slot];
    profile.avatar = BUILTINS[slot].avatar;
    profile.isComputer = 1;
    CopyProfileText(profile.nickname, NICKNAME_FIELD, BUILTINS[slot].nickname);
  }
}

bool WriteUserProfiles(FILE* file) {
  bool written = true;
  for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count && slot < PROFILE_CAPACITY; ++slot) {
    written = written && fwrite(&gProfileStore.profiles[slot], sizeof(Profile), 1, file) == 1;
  }
  const bool closed = fclose(file) == 0;
  return written && closed;
}

}  // namespace

bool LoadProfiles() {
  InstallBuiltinProfiles();
  gProfileStore.count = BUILTIN_PROFILES;
  FILE* file = OpenGameFile(PROFILE_FILE, "rb");
  if (file == nullptr) return false;
  // Records beyond the table's room are left unread; a trailing fragment is not a profile and leaves its slot alone.
  Profile record;
  while (gProfileStore.count < PROFILE_CAPACITY && fread(&record, 1, sizeof(record), file) == sizeof(record)) {
    TerminateProfileTexts(record);
    gProfileStore.profiles[gProfileStore.count++] = record;
  }
  fclose(file);
  return true;
}

bool SaveProfiles() {
  FILE* file = OpenGameFile(PROFILE_FILE_NEW, "wb");
  if (file == nullptr) return false;
  if (WriteUserProfiles(file) && ReplaceGameFile(PROFILE_FILE_NEW, PROFILE_FILE)) return true;
  remove(ResolveGamePath(PROFILE_FILE_NEW).c_str());
  return false;
}
