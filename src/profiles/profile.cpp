// Profile record operations (stub until the profiles module lands).
#include "profiles/profile.h"

void ResetProfile(Profile&) {}
void SetProfileKeys(Profile&, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void SetProfileKeyNames(Profile&, const char*, const char*, const char*, const char*, const char*) {}
int32_t AvatarImageId(int32_t) { return -1; }
