// Builds TGA files byte by byte, and the temporary directories the reader and bank tests write them into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

constexpr uint8_t TGA_UNCOMPRESSED = 2;
constexpr uint8_t TGA_RUN_LENGTH = 10;
constexpr uint8_t TGA_TOP_DOWN = 0x20;  // descriptor bit for files stored top row first
constexpr size_t TGA_HEADER_SIZE = 18;

// The 18-byte header with no ID field, no colour map and a zero origin.
Bytes TgaHeader(uint8_t type, uint16_t width, uint16_t height, uint8_t depth, uint8_t descriptor = 0);

Bytes Concat(std::initializer_list<Bytes> parts);
Bytes WithByte(Bytes bytes, size_t offset, uint8_t value);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// A fresh directory for one test, removed with its contents afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Makes a directory the working directory until the end of the scope.
class ScopedWorkingDir {
 public:
  explicit ScopedWorkingDir(const std::filesystem::path& dir);
  ~ScopedWorkingDir();
  ScopedWorkingDir(const ScopedWorkingDir&) = delete;
  ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;

 private:
  std::filesystem::path previous_;
};
