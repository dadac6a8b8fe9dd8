// A sandbox with a data folder, the program-start store, and helpers to make and read profile files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/test_hooks.h"
#include "profiles/profile_store.h"

using harness::Bytes;
using harness::ReadBytes;
using harness::WriteBytes;

constexpr size_t RECORD = sizeof(Profile);
constexpr int32_t USER_ROOM = PROFILE_CAPACITY - BUILTIN_PROFILES;

// A sandbox with nothing but an empty data folder, and the program-start profile store.
class ProfileDirTest : public testing::Test {
 protected:
  std::filesystem::path DataDir() const { return sandbox_.Root() / "Data"; }
  std::filesystem::path ProfileFile() const { return sandbox_.ProfilePath(); }

  // At each step of the save in turn: a full file is loaded and one profile deleted, `interrupt` breaks the save at
  // that step, and then the old file must be whole and the next save must succeed without it, leaving no new file.
  void ExpectEachInterruptedSaveKeepsTheOldFile(const std::function<void(platform_test::SaveStep)>& interrupt) const;

 private:
  harness::Sandbox sandbox_{harness::SandboxOptions().WithoutImages().WithoutSounds().WithoutProfileFile()};
};

// A record of arbitrary bytes in every field and padding byte, its texts still terminated.
Bytes PatternRecord(uint8_t seed);

// That many pattern records, seeded 0, 1, 2, ...
Bytes PatternFile(int records);

Bytes Slice(const Bytes& bytes, size_t begin, size_t length);

// Where this process's save writes the new file before renaming it over the profile file in `data`.
std::filesystem::path NewProfileFile(const std::filesystem::path& data);

// The store holds the two computer players as the game makes them, and nobody else.
void ExpectBuiltinsOnly();

// Copies the used user slots out of the store as the file would hold them.
Bytes UserSlotBytes();

// A ready-made binding set for editor operations.
struct Bindings {
  int32_t keys[KEY_SLOT_COUNT];
  const char* names[KEY_SLOT_COUNT];
};
constexpr Bindings ARROW_BINDINGS = {{38, 40, 37, 39, 32}, {"Up", "Down", "Left", "Right", "Space"}};
