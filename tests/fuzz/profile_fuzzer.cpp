// libFuzzer entry for the profile file: any byte string as data\profiles.dat loads, saves and loads again the same.
// The loaded texts end inside their fields, the count stays within the table, the saved file holds every whole record
// of the input (the loaded ones as loaded, those beyond the table as they were) and no new file of the save is left.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "profiles/profile_store.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

void Require(bool holds) {
  if (!holds) std::abort();
}

// One scratch working directory for the whole run, with the data folder the file lives in.
void EnterScratchDirectory() {
  static const bool entered = [] {
    std::string pattern = (fs::temp_directory_path() / "profile-fuzz-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr);
    fs::create_directory(fs::path(pattern) / "Data");
    fs::current_path(pattern);
    return true;
  }();
  static_cast<void>(entered);
}

Bytes ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes StoreImage() {
  Bytes image;
  for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count; ++slot) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&gProfileStore.profiles[slot]);
    image.insert(image.end(), bytes, bytes + sizeof(Profile));
  }
  return image;
}

void RequireTerminatedTexts() {
  for (int32_t slot = 0; slot < gProfileStore.count; ++slot) {
    const Profile& profile = gProfileStore.profiles[slot];
    Require(std::memchr(profile.nickname, 0, NICKNAME_FIELD) != nullptr);
    for (const char* name : profile.keyNames) Require(std::memchr(name, 0, KEY_NAME_FIELD) != nullptr);
  }
}

}  // namespace

// The save's fault hooks live with the layer's other scripted services, which also stand in for the clock and the
// message boxes; the profile file asks for neither, so these are never reached.
DWORD GetTickCount() { std::abort(); }
int MessageBoxA(HWND, LPCSTR, LPCSTR, UINT) { std::abort(); }
// Resetting the scripted services restores the frame cap, which paces no frame here.
void SetFrameCap(int) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchDirectory();
  {
    std::ofstream out("Data/profiles.dat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ResetProfileStore();
  Require(LoadProfiles());
  const size_t records = size / sizeof(Profile);
  const size_t loaded = std::min<size_t>(records, PROFILE_CAPACITY - BUILTIN_PROFILES);
  Require(gProfileStore.count == static_cast<int32_t>(BUILTIN_PROFILES + loaded));
  RequireTerminatedTexts();
  const Bytes image = StoreImage();

  Require(SaveProfiles());
  Require(!fs::exists("Data/profiles.dat.new" + std::to_string(getpid())));
  Bytes expected = image;
  expected.insert(expected.end(), data + loaded * sizeof(Profile), data + records * sizeof(Profile));
  Require(ReadFile("Data/profiles.dat") == expected);

  ResetProfileStore();
  Require(LoadProfiles());
  Require(StoreImage() == image);
  return 0;
}
