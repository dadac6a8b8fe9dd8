// Thousands of truncated, mutated and random files through the TGA reader; the sanitizer build turns any stray access
// into a failure, and every result must be a whole picture or no buffer at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "gfx/tga_image.h"
#include "tga_bytes.h"

namespace {

constexpr int MUTATIONS_PER_SEED = 600;
constexpr int RANDOM_STREAMS = 1500;

// Reads the bytes as a file would be read and checks the outcome is all or nothing.
void CheckRead(const Bytes& file) {
  FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  // An empty vector's data() may be null, which fwrite must not be given even for no bytes.
  if (!file.empty()) {
    ASSERT_EQ(std::fwrite(file.data(), 1, file.size(), stream), file.size());
  }
  std::rewind(stream);
  TgaImage image;
  const bool loaded = ReadTga(image, stream);
  std::fclose(stream);
  if (!loaded) {
    ASSERT_EQ(image.pixels, nullptr);
    return;
  }
  ASSERT_NE(image.pixels, nullptr);
  ASSERT_TRUE(image.bitsPerPixel == 24 || image.bitsPerPixel == 32);
  ASSERT_GT(image.width, 0);
  ASSERT_GT(image.height, 0);
  // Touches every byte the record claims, so a buffer smaller than its picture shows up under the sanitizers.
  const size_t size = static_cast<size_t>(image.width) * image.height * (image.bitsPerPixel / 8);
  unsigned sum = 0;
  for (size_t i = 0; i < size; ++i) sum += image.pixels[i];
  (void)sum;
  ReleasePixels(image);
}

std::vector<Bytes> Seeds() {
  return {
      Concat({TgaHeader(TGA_UNCOMPRESSED, 3, 2, 24), Bytes(18, 7)}),
      Concat({TgaHeader(TGA_UNCOMPRESSED, 2, 2, 32), Bytes(16, 9), {1, 2, 3}}),
      Concat({TgaHeader(TGA_RUN_LENGTH, 5, 3, 24), {0x84, 1, 2, 3, 0x02, 4, 5, 6, 7, 8, 9, 1, 2, 3, 0x87, 9, 9, 9}}),
      Concat({TgaHeader(TGA_RUN_LENGTH, 4, 4, 32), {0x8F, 1, 2, 3, 4}}),
      Concat({TgaHeader(TGA_RUN_LENGTH, 130, 1, 24), {0xFF, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9}}),
  };
}

Bytes Mutate(Bytes file, std::mt19937& random) {
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits && !file.empty(); ++e) {
    const size_t at = random() % file.size();
    switch (random() % 4) {
      case 0: file[at] = static_cast<uint8_t>(random()); break;
      case 1: file[at] ^= static_cast<uint8_t>(1u << (random() % 8)); break;
      case 2: file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(random())); break;
      default: file.erase(file.begin() + static_cast<std::ptrdiff_t>(at)); break;
    }
  }
  return file;
}

TEST(TgaMutation, EveryTruncationOfEverySeed) {
  for (const Bytes& seed : Seeds()) {
    for (size_t length = 0; length <= seed.size(); ++length) {
      CheckRead(Bytes(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(length)));
    }
  }
}

TEST(TgaMutation, MutatedSeeds) {
  std::mt19937 random(20240611);
  for (const Bytes& seed : Seeds()) {
    for (int i = 0; i < MUTATIONS_PER_SEED; ++i) CheckRead(Mutate(seed, random));
  }
}

// Valid headers of small random sizes followed by random packet streams: mostly overruns and early ends.
TEST(TgaMutation, RandomStreamsBehindValidHeaders) {
  std::mt19937 random(7);
  for (int i = 0; i < RANDOM_STREAMS; ++i) {
    const uint8_t type = random() % 2 ? TGA_RUN_LENGTH : TGA_UNCOMPRESSED;
    const uint8_t depth = random() % 2 ? 32 : 24;
    Bytes file = TgaHeader(type, static_cast<uint16_t>(1 + random() % 40), static_cast<uint16_t>(1 + random() % 40),
                           depth);
    const size_t length = random() % 2000;
    for (size_t b = 0; b < length; ++b) file.push_back(static_cast<uint8_t>(random()));
    CheckRead(file);
  }
}

}  // namespace
