// Builds TGA files byte by byte for the reader and bank tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "harness/harness.h"

using harness::Bytes;
using harness::WriteBytes;

constexpr uint8_t TGA_UNCOMPRESSED = 2;
constexpr uint8_t TGA_RUN_LENGTH = 10;
constexpr uint8_t TGA_TOP_DOWN = 0x20;  // descriptor bit for files stored top row first
constexpr size_t TGA_HEADER_SIZE = 18;

// The 18-byte header with no ID field, no colour map and a zero origin.
Bytes TgaHeader(uint8_t type, uint16_t width, uint16_t height, uint8_t depth, uint8_t descriptor = 0);

Bytes Concat(std::initializer_list<Bytes> parts);
Bytes WithByte(Bytes bytes, size_t offset, uint8_t value);

// A working directory of its own with no game files in it.
harness::SandboxOptions EmptySandbox();
