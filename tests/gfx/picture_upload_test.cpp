// The one-level upload gives each picture the texture the mipmap builder gave it as its level 0, to within one level
// of a channel, at the same power-of-two size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/picture_upload.h"
#include "harness/harness.h"

namespace {

// Uploads the same pixels twice, once through gluBuild2DMipmaps and once through UploadLevel, then
// reads both textures back from GL and compares their sizes and bytes. ExpectAsMipmapped does this
// for one Picture; one test feeds it the bank's images, another generated patterns in awkward
// sizes. Both uploads read rows under the GL_UNPACK_ALIGNMENT in force, so it must suit the buffer
// before the call. The size rounding is also checked by itself, without the GL fixture.
struct Level {
  GLint width = 0;
  GLint height = 0;
  std::vector<uint8_t> rgba;
};

// Leaves the texture bound. A level that was never specified reports width 0 and gives an empty
// buffer, which is how the check for a missing second level works.
Level ReadLevel(GLuint texture, GLint level) {
  glBindTexture(GL_TEXTURE_2D, texture);
  Level read;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &read.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &read.height);
  read.rgba.resize(static_cast<size_t>(read.width) * read.height * 4);
  if (!read.rgba.empty()) glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, read.rgba.data());
  return read;
}

// Compares only the length both buffers share, so a size mismatch has to be caught by the separate
// width and height checks. The bytes are promoted to int before subtracting: 3 against 5 gives -2,
// hence 2.
int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int largest = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

struct Picture {
  std::string name;
  int32_t width;
  int32_t height;
  GLenum format;
  const void* pixels;
  // Null when there is no scaled copy. The generated pictures leave it null even at odd sizes, so
  // UploadLevel then has only the unscaled pixels to work from.
  const std::vector<uint8_t>* scaled = nullptr;
};

class PictureUpload : public harness::GlSceneTest {
 protected:
  static void ExpectAsMipmapped(const Picture& picture) {
    SCOPED_TRACE(picture.name + " " + std::to_string(picture.width) + " x " + std::to_string(picture.height));
    GLuint textures[2];
    glGenTextures(2, textures);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    gluBuild2DMipmaps(GL_TEXTURE_2D, static_cast<GLint>(picture.format), picture.width, picture.height,
                      picture.format, GL_UNSIGNED_BYTE, picture.pixels);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    UploadLevel(static_cast<GLint>(picture.format), picture.width, picture.height, picture.format, picture.pixels,
                picture.scaled);
    const Level mipmapped = ReadLevel(textures[0], 0);
    const Level uploaded = ReadLevel(textures[1], 0);
    EXPECT_EQ(uploaded.width, mipmapped.width);
    EXPECT_EQ(uploaded.height, mipmapped.height);
    EXPECT_LE(LargestDifference(uploaded.rgba, mipmapped.rgba), 1);
    EXPECT_EQ(ReadLevel(textures[1], 1).width, 0) << "no second level";
    glDeleteTextures(2, textures);
  }
};

// As the bank makes them: rows packed, scaled while loading where the sides are not powers of two.
TEST_F(PictureUpload, EveryPictureOfTheGameGetsTheMipmapBuildersFirstLevel) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, PACKED_ROWS);
  for (int32_t id = 0; id < FILE_IMAGE_COUNT; ++id) {
    const TgaImage& image = gImageBank.images[id];
    const std::vector<uint8_t>& scaled = gImageBank.scaled[id];
    ExpectAsMipmapped({"picture " + std::to_string(id), image.width, image.height,
                       static_cast<GLenum>(image.bitsPerPixel == 24 ? GL_RGB : GL_RGBA), image.pixels,
                       scaled.empty() ? nullptr : &scaled});
  }
  // Back to GL's initial value, under which each row starts at a multiple of four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// The snapshot's size, sides just off a power of two, three times one (which rounds up), and padded rows.
TEST_F(PictureUpload, OddSizesScaleAsTheMipmapBuilderScaledThem) {
  const std::pair<int32_t, int32_t> sizes[] = {{640, 480}, {170, 90}, {3, 5}, {1, 1}, {257, 255}, {96, 24}};
  for (const auto& [width, height] : sizes) {
    for (const GLenum format : {GL_RGB, GL_RGBA}) {
      // Three spare pixels a row leave room for the padding: an RGB row 3 wide is 9 bytes, read as
      // 12, and 24 are reserved.
      std::vector<uint8_t> pixels(static_cast<size_t>(width + 3) * height * 4);
      for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 + i / 7);
      ExpectAsMipmapped({format == GL_RGB ? "RGB" : "RGBA", width, height, format, pixels.data()});
    }
  }
}

// 170 is 42 from 128 but 86 from 256, so it goes down; 3 is equally far from 2 and 4 and goes up.
TEST(NearestPowerOfTwoSize, RoundsEachSideToTheNearerPower) {
  const std::pair<TextureSize, TextureSize> cases[] = {
      {{640, 480}, {512, 512}}, {{256, 60}, {256, 64}}, {{170, 90}, {128, 64}},
      {{3, 1}, {4, 1}},         {{364, 321}, {256, 256}}, {{64, 64}, {64, 64}},
  };
  for (const auto& [picture, texture] : cases) {
    EXPECT_EQ(NearestPowerOfTwoSize(picture.width, picture.height), texture) << picture.width << " x " << picture.height;
  }
}

}  // namespace
