// Turns a decoded picture into a texture of the current rendering context: one level, at the power-of-two size the
// game's textures always had. Apart from the image bank so that the TGA fuzzer can run it over a stand-in for GL.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/gl.h"
#include "gfx/tga_image.h"

struct TextureSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const TextureSize&) const = default;
};

// Rows as the TGA reader stores them, with no padding.
constexpr int32_t PACKED_ROWS = 1;

// Each side to its nearest power of two; one and a half times a power rounds up.
TextureSize NearestPowerOfTwoSize(int32_t width, int32_t height);

// The picture box-filtered to `size`: each texel the average of the picture area it covers, truncated to a byte.
// Rows in and out start on multiples of `rowAlignment` bytes.
std::vector<uint8_t> ScaledPicture(const uint8_t* pixels, int32_t width, int32_t height, int32_t bytesPerPixel,
                                   TextureSize size, int32_t rowAlignment);

// Loads the picture (rows as GL_UNPACK_ALIGNMENT says) into the bound GL_TEXTURE_2D as level 0, scaled to its
// nearest power-of-two size, halved while the context refuses that. Only level 0 is made: nothing samples others,
// as no texture minifies through mipmaps. `scaled`, when given, is the picture already scaled to
// NearestPowerOfTwoSize with rows of the same alignment.
void UploadLevel(GLint internalFormat, int32_t width, int32_t height, GLenum format, const void* pixels,
                 const std::vector<uint8_t>* scaled = nullptr);

// Generates the picture's texture name into the record, with linear filters and its one level, and leaves the
// texture bound. The rows are read packed, as the reader stores them; so are those of `scaled`.
void UploadPicture(TgaImage& image, const std::vector<uint8_t>* scaled = nullptr);
