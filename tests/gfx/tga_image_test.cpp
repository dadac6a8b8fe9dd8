// What the TGA reader accepts, how it lays out pixels, and that every refused file leaves no buffer behind.
#include <gtest/gtest.h>

#include "gfx/tga_image.h"
#include "tga_bytes.h"

namespace {

// Writes each case's bytes to a file, loads it with LoadTga and checks the result, the sizes left
// in the record and the pixel bytes. Files are put together from a header and data, and many of
// the refused ones differ from a valid file in a single byte, so the refusal has one cause. A
// refused file must leave a null buffer, while a loaded one is handed back through ReleasePixels.
// Separate tests cover a missing file and a failed load into a record that already holds a
// picture.
struct TgaCase {
  const char* name;
  Bytes file;
  bool loads;
  Bytes pixels;  // the buffer when it loads
  int32_t width;  // what the record holds afterwards, loaded or not
  int32_t height;
  int32_t depth;
};

// Takes the data in file order, blue first. Its length is not checked against the sizes, which
// lets a case describe a block that is too short.
Bytes Rgb24(uint16_t width, uint16_t height, Bytes data, uint8_t descriptor = 0) {
  return Concat({TgaHeader(TGA_UNCOMPRESSED, width, height, 24, descriptor), data});
}
// The stream is a series of packets. A first byte with the high bit set repeats one pixel,
// otherwise raw pixels follow; the low seven bits hold the count less one. So 0x81 repeats the
// next pixel twice, and 0x01 is followed by two raw pixels.
Bytes RunLength(uint16_t width, uint16_t height, uint8_t depth, Bytes stream) {
  return Concat({TgaHeader(TGA_RUN_LENGTH, width, height, depth), stream});
}

Bytes Repeated(const Bytes& part, int times) {
  Bytes bytes;
  for (int i = 0; i < times; ++i) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// 4097 pixels of one colour: 32 runs of 128 and a run of 1.
const Bytes FULL_4097 = Concat({Repeated({0xFF, 1, 2, 3}, 32), {0x80, 1, 2, 3}});

// The 26-byte footer of a newer TGA file with both its offsets zero, used as data after the last
// pixel that must not disturb the load.
const Bytes FOOTER = {0, 0, 0, 0, 0, 0, 0, 0, 'T', 'R', 'U', 'E', 'V', 'I', 'S', 'I', 'O', 'N', '-', 'X', 'F', 'I',
                      'L', 'E', '.', 0};
// 24 bytes in all: the 18-byte header and two pixels. Cutting it to 11 or 17 bytes leaves the
// header incomplete, and the record is then expected to hold zeros even where the size bytes are
// present.
const Bytes VALID_2X1 = Rgb24(2, 1, {1, 2, 3, 4, 5, 6});

// The limit is 4096 pixels a side. The 4097 cases supply every pixel, so only the size can be the
// reason for refusing them. At 65535 by 65535 and 4 bytes a pixel the picture would need
// 17,179,344,900 bytes, more than 32 bits can count. In the overrun cases 0x82 asks for three
// pixels where the picture has two.
std::vector<TgaCase> Cases() {
  return {
      {"24-bit turns B, G, R into R, G, B", Rgb24(1, 1, {10, 20, 30}), true, {30, 20, 10}, 1, 1, 24},
      {"32-bit keeps alpha in place",
       Concat({TgaHeader(TGA_UNCOMPRESSED, 2, 1, 32), {1, 2, 3, 4, 5, 6, 7, 8}}),
       true, {3, 2, 1, 4, 7, 6, 5, 8}, 2, 1, 32},
      {"uncompressed ignores trailing bytes", Concat({Rgb24(1, 1, {10, 20, 30}), FOOTER}), true, {30, 20, 10}, 1, 1,
       24},
      {"top-down descriptor bit is ignored", Rgb24(1, 2, {1, 2, 3, 4, 5, 6}, TGA_TOP_DOWN), true, {3, 2, 1, 6, 5, 4},
       1, 2, 24},
      {"run and raw packets", RunLength(4, 1, 24, {0x81, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9}), true,
       {3, 2, 1, 3, 2, 1, 6, 5, 4, 9, 8, 7}, 4, 1, 24},
      {"run-length 32-bit keeps alpha", RunLength(2, 1, 32, {0x81, 1, 2, 3, 4}), true, {3, 2, 1, 4, 3, 2, 1, 4}, 2,
       1, 32},
      {"run-length ending at the last pixel ignores trailing bytes",
       Concat({RunLength(2, 1, 24, {0x81, 1, 2, 3}), {0xFF, 9, 9, 9}, FOOTER}), true, {3, 2, 1, 3, 2, 1}, 2, 1, 24},
      {"run packet past the last pixel", RunLength(2, 1, 24, {0x82, 1, 2, 3}), false, {}, 2, 1, 24},
      {"raw packet past the last pixel", RunLength(2, 1, 24, {0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9}), false, {}, 2, 1, 24},
      {"second packet past the last pixel", RunLength(3, 1, 24, {0x81, 1, 2, 3, 0x81, 4, 5, 6}), false, {}, 3, 1, 24},
      {"run-length stream ends early", RunLength(3, 1, 24, {0x81, 1, 2, 3}), false, {}, 3, 1, 24},
      {"run-length stream ends inside a pixel", RunLength(3, 1, 24, {0x00, 1, 2, 3, 0x81, 4, 5}), false, {}, 3, 1,
       24},
      {"short uncompressed block", Rgb24(2, 1, {1, 2, 3, 4, 5}), false, {}, 2, 1, 24},
      {"image-ID field", Concat({WithByte(TgaHeader(TGA_UNCOMPRESSED, 1, 1, 24), 0, 1), {'x', 10, 20, 30}}), false,
       {}, 1, 1, 24},
      {"colour map", WithByte(Rgb24(1, 1, {10, 20, 30}), 1, 1), false, {}, 1, 1, 24},
      {"colour-map specification", WithByte(Rgb24(1, 1, {10, 20, 30}), 5, 1), false, {}, 1, 1, 24},
      {"type 1 colour-mapped", WithByte(Rgb24(1, 1, {10, 20, 30}), 2, 1), false, {}, 1, 1, 24},
      {"type 3 grey-scale", WithByte(Rgb24(1, 1, {10, 20, 30}), 2, 3), false, {}, 1, 1, 24},
      {"type 9 run-length colour-mapped", WithByte(Rgb24(1, 1, {10, 20, 30}), 2, 9), false, {}, 1, 1, 24},
      {"type 11 run-length grey-scale", WithByte(Rgb24(1, 1, {10, 20, 30}), 2, 11), false, {}, 1, 1, 24},
      {"x origin", WithByte(Rgb24(1, 1, {10, 20, 30}), 8, 1), false, {}, 1, 1, 24},
      {"y origin", WithByte(Rgb24(1, 1, {10, 20, 30}), 11, 1), false, {}, 1, 1, 24},
      {"16-bit depth", Concat({TgaHeader(TGA_UNCOMPRESSED, 1, 1, 16), {1, 2, 3, 4}}), false, {}, 1, 1, 16},
      {"8-bit depth", Concat({TgaHeader(TGA_UNCOMPRESSED, 1, 1, 8), {1, 2, 3, 4}}), false, {}, 1, 1, 8},
      {"zero width", Rgb24(0, 1, {1, 2, 3}), false, {}, 0, 1, 24},
      {"zero height", Rgb24(1, 0, {1, 2, 3}), false, {}, 1, 0, 24},
      {"header cut before the sizes", Bytes(VALID_2X1.begin(), VALID_2X1.begin() + 11), false, {}, 0, 0, 0},
      {"header cut inside the sizes", Bytes(VALID_2X1.begin(), VALID_2X1.begin() + 17), false, {}, 0, 0, 0},
      {"4096 pixels wide", RunLength(4096, 1, 24, Repeated({0xFF, 1, 2, 3}, 32)), true, {3, 2, 1}, 4096, 1, 24},
      {"4097 pixels wide with every pixel there", RunLength(4097, 1, 24, FULL_4097), false, {},
       4097, 1, 24},
      {"4097 pixels high with every pixel there", RunLength(1, 4097, 24, FULL_4097), false, {},
       1, 4097, 24},
      {"largest uncompressed size with almost no data",
       Concat({TgaHeader(TGA_UNCOMPRESSED, 65535, 65535, 32), {1, 2, 3, 4}}), false, {}, 65535, 65535, 32},
      {"largest run-length size with almost no data", RunLength(65535, 65535, 32, {0xFF, 1, 2, 3, 4}), false, {},
       65535, 65535, 32},
  };
}

TEST(TgaImage, DecodesOrRefusesEachFile) {
  harness::Sandbox sandbox(EmptySandbox());
  for (const TgaCase& test : Cases()) {
    SCOPED_TRACE(test.name);
    WriteBytes("picture.tga", test.file);
    // A new record for each case, so that sizes left by the previous file cannot pass for this
    // one's.
    TgaImage image;
    // Stops the whole test on a mismatch, since the checks below depend on whether a buffer
    // exists.
    ASSERT_EQ(LoadTga(image, "picture.tga"), test.loads);
    EXPECT_EQ(image.width, test.width);
    EXPECT_EQ(image.height, test.height);
    EXPECT_EQ(image.bitsPerPixel, test.depth);
    if (!test.loads) {
      EXPECT_EQ(image.pixels, nullptr);
      continue;
    }
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(image.format, static_cast<GLenum>(test.depth == 24 ? GL_RGB : GL_RGBA));
    // Compares only as many bytes as the case lists; the picture 4096 pixels wide gives just its
    // first pixel.
    EXPECT_EQ(Bytes(image.pixels, image.pixels + test.pixels.size()), test.pixels);
    ReleasePixels(image);
  }
}

TEST(TgaImage, MissingFileFails) {
  harness::Sandbox sandbox(EmptySandbox());
  TgaImage image;
  EXPECT_FALSE(LoadTga(image, "absent.tga"));
  EXPECT_EQ(image.pixels, nullptr);
}

// The bad file has a valid header and fails only in its packets, where 0x82 asks for three pixels
// of two. The test never calls ReleasePixels, because the failed load has to free the first
// picture itself.
TEST(TgaImage, FailedLoadReleasesTheBufferTheRecordHeld) {
  harness::Sandbox sandbox(EmptySandbox());
  WriteBytes("good.tga", VALID_2X1);
  WriteBytes("bad.tga", RunLength(2, 1, 24, {0x82, 1, 2, 3}));
  TgaImage image;
  // Without a buffer in the record the second load would have nothing to release and would prove
  // nothing.
  ASSERT_TRUE(LoadTga(image, "good.tga"));
  EXPECT_FALSE(LoadTga(image, "bad.tga"));
  EXPECT_EQ(image.pixels, nullptr);  // and the leak checker of the sanitizer build sees no lost buffer
}

}  // namespace
