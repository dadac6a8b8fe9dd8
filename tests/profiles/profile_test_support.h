// A scratch working directory with a data folder, a fresh store, and helpers to make and read profile files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "profiles/profile_store.h"

using Bytes = std::vector<uint8_t>;

constexpr size_t RECORD = sizeof(Profile);
constexpr int32_t USER_ROOM = PROFILE_CAPACITY - BUILTIN_PROFILES;

class ProfileDirTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path DataDir() const { return scratch_ / "data"; }
  std::filesystem::path ProfileFile() const { return DataDir() / "profiles.dat"; }

 private:
  std::filesystem::path scratch_;
  std::filesystem::path previousDir_;
};

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// A record of arbitrary bytes in every field and padding byte, its texts still terminated.
Bytes PatternRecord(uint8_t seed);

// That many pattern records, seeded 0, 1, 2, ...
Bytes PatternFile(int records);

Bytes Slice(const Bytes& bytes, size_t begin, size_t length);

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
