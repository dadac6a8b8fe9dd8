// The texture upload of every picture: one level, box-filtered to powers of two where needed.
//
// Each texel is the average of the picture area it covers, pixels cut by the texel's edge counting by the part
// inside, truncated to a byte: within one level of what the mipmap builder the textures were first made with gave.
#include "gfx/picture_upload.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr GLint GL_INITIAL_ROW_ALIGNMENT = 4;

// Rounds to the nearer power of two; a side of three times a power of two goes up.
int32_t NearestPowerOfTwo(int32_t side) {
  int32_t power = 1;
  for (uint32_t rest = static_cast<uint32_t>(side); rest > 1; rest >>= 1) {
    if (rest == 3) return power * 4;
    power *= 2;
  }
  return power;
}

bool ContextTakes(TextureSize size) {
  glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  GLint width = 0;
  glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  return width != 0;
}

// The picture pixels one texel covers along one side, with how much of each it covers.
struct Span {
  int32_t first = 0;
  std::vector<float> weights;
};

std::vector<Span> SpansOf(int32_t from, int32_t to) {
  std::vector<Span> spans(static_cast<size_t>(to));
  const double scale = static_cast<double>(from) / to;
  for (int32_t texel = 0; texel < to; ++texel) {
    const double low = texel * scale;
    const double high = std::min<double>((texel + 1) * scale, from);
    Span& span = spans[texel];
    span.first = std::min(static_cast<int32_t>(low), from - 1);
    for (int32_t pixel = span.first; pixel < from && pixel < high; ++pixel) {
      const double covered = std::min<double>(pixel + 1, high) - std::max<double>(pixel, low);
      span.weights.push_back(static_cast<float>(covered / scale));
    }
  }
  return spans;
}

size_t RowBytes(int32_t width, int32_t bytesPerPixel, int32_t alignment) {
  const size_t bytes = static_cast<size_t>(width) * bytesPerPixel;
  return (bytes + alignment - 1) / alignment * alignment;
}

}  // namespace

// Along the rows first, then down the columns.
std::vector<uint8_t> ScaledPicture(const uint8_t* pixels, int32_t width, int32_t height, int32_t bytesPerPixel,
                                   TextureSize size, int32_t alignment) {
  const std::vector<Span> columns = SpansOf(width, size.width);
  const std::vector<Span> rows = SpansOf(height, size.height);
  const size_t inRow = RowBytes(width, bytesPerPixel, alignment);
  const size_t across = static_cast<size_t>(size.width) * bytesPerPixel;
  std::vector<float> narrowed(across * height);
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row = pixels + y * inRow;
    float* out = narrowed.data() + y * across;
    for (const Span& span : columns) {
      const uint8_t* pixel = row + static_cast<size_t>(span.first) * bytesPerPixel;
      for (int32_t k = 0; k < bytesPerPixel; ++k) {
        float total = 0;
        for (size_t c = 0; c < span.weights.size(); ++c) total += span.weights[c] * pixel[c * bytesPerPixel + k];
        *out++ = total;
      }
    }
  }
  const size_t outRow = RowBytes(size.width, bytesPerPixel, alignment);
  std::vector<uint8_t> filtered(outRow * size.height);
  for (int32_t y = 0; y < size.height; ++y) {
    const Span& span = rows[y];
    uint8_t* out = filtered.data() + y * outRow;
    for (size_t i = 0; i < across; ++i) {
      float total = 0;
      for (size_t r = 0; r < span.weights.size(); ++r) total += span.weights[r] * narrowed[(span.first + r) * across + i];
      out[i] = static_cast<uint8_t>(std::min(total, 255.0f));
    }
  }
  return filtered;
}

TextureSize NearestPowerOfTwoSize(int32_t width, int32_t height) {
  return {NearestPowerOfTwo(width), NearestPowerOfTwo(height)};
}

void UploadLevel(GLint internalFormat, int32_t width, int32_t height, GLenum format, const void* pixels,
                 const std::vector<uint8_t>* scaled) {
  TextureSize size = NearestPowerOfTwoSize(width, height);
  while ((size.width > 1 || size.height > 1) && !ContextTakes(size)) {
    if (size.width > 1) size.width /= 2;
    if (size.height > 1) size.height /= 2;
    scaled = nullptr;
  }
  GLint alignment = GL_INITIAL_ROW_ALIGNMENT;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  if (size.width == width && size.height == height) {
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  } else if (scaled != nullptr) {
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, size.width, size.height, 0, format, GL_UNSIGNED_BYTE,
                 scaled->data());
  } else {
    const std::vector<uint8_t> made = ScaledPicture(static_cast<const uint8_t*>(pixels), width, height,
                                                    format == GL_RGB ? 3 : 4, size, alignment);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, size.width, size.height, 0, format, GL_UNSIGNED_BYTE, made.data());
  }
}

void UploadPicture(TgaImage& image, const std::vector<uint8_t>* scaled) {
  const GLenum format = image.bitsPerPixel == 24 ? GL_RGB : GL_RGBA;
  glGenTextures(1, &image.texture);
  glBindTexture(GL_TEXTURE_2D, image.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // A row of 3 pixels of 24 bits is 9 bytes, where GL's default alignment would read 12 and run past the buffer.
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, PACKED_ROWS);
  UploadLevel(static_cast<GLint>(format), image.width, image.height, format, image.pixels, scaled);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}
