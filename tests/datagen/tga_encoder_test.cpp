// Round trips of the run-length encoder over packet-boundary cases, and the header of a whole file.
#include <gtest/gtest.h>

#include <vector>

#include "datagen/tga_file.h"
#include "tga_reader.h"

namespace {

// Pixels described as runs: {value, count}; value k becomes bytes k, k+1, k+2 (and k+3).
std::vector<uint8_t> PixelsFromRuns(const std::vector<std::pair<int, int>>& runs, int bytesPerPixel) {
  // Neighbouring runs with the same value would merge into one longer run of pixels, so a case
  // that counts packets has to give adjacent runs different values.
  std::vector<uint8_t> out;
  for (const auto& [value, count] : runs) {
    for (int i = 0; i < count; ++i) {
      // The bytes within a pixel differ, so value 5 at three bytes gives 5, 6, 7, and a swapped or
      // shifted byte shows up in the comparison.
      for (int b = 0; b < bytesPerPixel; ++b) {
        out.push_back(static_cast<uint8_t>(value + b));
      }
    }
  }
  return out;
}

// A stretch of `count` pixels that all differ from their neighbours.
std::vector<std::pair<int, int>> Distinct(int count, int start = 0) {
  std::vector<std::pair<int, int>> runs;
  for (int i = 0; i < count; ++i) {
    // The step of 7 modulo 250 keeps neighbours different even at the wrap, and values stay at or
    // below 249, so adding up to 3 for the later bytes never overflows a byte.
    runs.push_back({(start + i * 7) % 250, 1});
  }
  return runs;
}

struct RunCase {
  const char* name;
  std::vector<std::pair<int, int>> runs;
  size_t expectedPackets;
};

// Hops from header to header without decoding. With the high bit set one stored pixel follows,
// otherwise the low seven bits plus one: at 3 bytes per pixel, header 0x02 skips 1 + 3 * 3 = 10
// bytes. The stream must be well formed, which the test establishes by decoding it first.
size_t CountPackets(const std::vector<uint8_t>& stream, int bytesPerPixel) {
  size_t packets = 0;
  for (size_t at = 0; at < stream.size(); ++packets) {
    const uint8_t header = stream[at];
    at += 1 + static_cast<size_t>(header & 0x80 ? 1 : (header & 0x7F) + 1) * bytesPerPixel;
  }
  return packets;
}

TEST(TgaEncoder, RoundTripsPacketBoundaries) {
  auto concat = [](std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // A packet holds at most 128 pixels, so 257 equal ones need 128 + 128 + 1, three packets. In the
  // run, raw, run case the last 130 split into 128 + 2, which with the first two packets makes
  // four.
  const std::vector<RunCase> cases = {
      {"single pixel", {{5, 1}}, 1},
      {"run of two", {{5, 2}}, 1},
      {"run of 128", {{5, 128}}, 1},
      {"run of 129 splits", {{5, 129}}, 2},
      {"run of 257", {{5, 257}}, 3},
      {"raw of 128", Distinct(128), 1},
      {"raw of 129 splits", Distinct(129), 2},
      {"raw then run", concat(Distinct(3), {{200, 4}}), 2},
      {"run then raw then run", concat(concat({{9, 3}}, Distinct(5, 1)), {{100, 130}}), 4},
      {"alternating runs of one", {{1, 1}, {2, 1}, {1, 1}, {2, 1}}, 1},
  };
  for (int bytesPerPixel : {3, 4}) {
    for (const RunCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << bytesPerPixel << " bytes per pixel");
      const std::vector<uint8_t> pixels = PixelsFromRuns(c.runs, bytesPerPixel);
      const int count = static_cast<int>(pixels.size()) / bytesPerPixel;
      const std::vector<uint8_t> stream = datagen::EncodeTgaRunLength(pixels.data(), count, bytesPerPixel);
      const auto decoded = DecodeRunLength(stream.data(), stream.size(), count, bytesPerPixel);
      ASSERT_TRUE(decoded.has_value());
      EXPECT_EQ(*decoded, pixels);
      // The round trip alone would also pass for an encoder that wrote one packet per pixel; the
      // count pins down how tightly it packs.
      EXPECT_EQ(CountPackets(stream, bytesPerPixel), c.expectedPackets);
    }
  }
}

TEST(TgaEncoder, WholeFileMatchesTheGameTemplateAndKeepsRowsApart) {
  // Two rows of one colour: a packet must not run across the row boundary.
  const int width = 3, height = 2;
  const std::vector<uint8_t> pixels(width * height * 4, 77);
  const std::vector<uint8_t> file =
      datagen::BuildTgaFile(pixels, width, height, 4, datagen::TgaCompression::RunLength);
  const std::vector<uint8_t> header(file.begin(), file.begin() + 12);
  EXPECT_EQ(header, (std::vector<uint8_t>{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(file[12], width);
  EXPECT_EQ(file[14], height);
  EXPECT_EQ(file[16], 32);
  // Each row of three equal pixels is one run packet, a header byte and one 4-byte pixel, so the
  // file is 18 + 2 * 5 = 28 bytes. A single packet across both rows would give 23.
  EXPECT_EQ(file.size(), 18u + 2 * (1 + 4));

  const std::vector<uint8_t> plain = datagen::BuildTgaFile(pixels, width, height, 4, datagen::TgaCompression::None);
  EXPECT_EQ(plain[2], 2);
  EXPECT_EQ(plain.size(), 18u + pixels.size());
}

}  // namespace
