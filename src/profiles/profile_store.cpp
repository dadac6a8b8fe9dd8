// Profile store (stub until the profiles module lands).
#include "profiles/profile_store.h"

ProfileStore gProfileStore;

void ResetProfileStore() {}
bool LoadProfiles() { return false; }
bool SaveProfiles() { return false; }
bool CreateProfile(const char*, const int32_t*, const char* const*, int32_t) { return false; }
bool ChangeProfile(int32_t, const char*, const int32_t*, const char* const*, int32_t) { return false; }
bool DeleteProfile(int32_t) { return false; }
