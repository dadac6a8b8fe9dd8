// Profile-file byte helpers shared by the profile tests.
#include "profile_test_support.h"

#include <cstring>

Bytes PatternRecord(uint8_t seed) {
  Bytes record(sizeof(Profile));
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(seed * 31 + i * 7 + 1);
  Profile profile;
  memcpy(&profile, record.data(), sizeof(profile));
  for (char* name : profile.keyNames) name[KEY_NAME_FIELD - 3] = 0;
  profile.nickname[seed % NICKNAME_FIELD] = 0;
  memcpy(record.data(), &profile, sizeof(profile));
  return record;
}

Bytes UserSlotBytes() {
  Bytes bytes;
  for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count; ++slot) {
    const auto* begin = reinterpret_cast<const uint8_t*>(&gProfileStore.profiles[slot]);
    bytes.insert(bytes.end(), begin, begin + sizeof(Profile));
  }
  return bytes;
}
