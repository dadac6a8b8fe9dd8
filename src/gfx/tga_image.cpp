// Decodes true-colour TGA pictures with every write bounded by the pixel buffer, whatever the file holds.
#include "gfx/tga_image.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/services.h"

namespace {

constexpr size_t HEADER_PREFIX_SIZE = 12;  // up to and including the origin
constexpr size_t HEADER_SIZES_SIZE = 6;    // width, height, depth, descriptor
constexpr uint8_t UNCOMPRESSED_PREFIX[HEADER_PREFIX_SIZE] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr uint8_t RUN_LENGTH_PREFIX[HEADER_PREFIX_SIZE] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr int RUN_PACKET_FLAG = 0x80;
constexpr int PACKET_COUNT_MASK = 0x7F;
constexpr uint64_t MAX_PACKET_PIXELS = 128;
constexpr int MAX_BYTES_PER_PIXEL = 4;

// A picture is stretched over at most the 640 x 480 screen, and a texture is scaled down to the driver's largest size
// anyway; a bigger side only costs memory (a 10 MB run-length file could ask for 4 GB).
constexpr int32_t MAX_PICTURE_SIDE = 4096;
constexpr uint64_t MAX_PIXEL_BYTES =
    static_cast<uint64_t>(MAX_PICTURE_SIDE) * MAX_PICTURE_SIDE * MAX_BYTES_PER_PIXEL;

// Bytes behind the last pixel that GLU's mipmap builder may read.
constexpr size_t GLU_READ_SLACK = 4;

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

// File pixels are B, G, R (, A); the buffer holds R, G, B (, A).
void StorePixel(uint8_t* target, const uint8_t* source, size_t bytesPerPixel) {
  target[0] = source[2];
  target[1] = source[1];
  target[2] = source[0];
  if (bytesPerPixel == MAX_BYTES_PER_PIXEL) target[3] = source[3];
}

// Bytes from the stream's position to its end, or -1 when the stream can't tell.
int64_t RemainingBytes(FILE* stream) {
  const long start = std::ftell(stream);
  if (start < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(stream);
  if (std::fseek(stream, start, SEEK_SET) != 0 || end < start) return -1;
  return end - start;
}

bool ReadUncompressed(FILE* stream, uint8_t* pixels, uint64_t pixelCount, size_t bytesPerPixel) {
  const size_t byteCount = pixelCount * bytesPerPixel;
  if (std::fread(pixels, 1, byteCount, stream) != byteCount) return false;
  for (uint64_t i = 0; i < pixelCount; ++i) {
    uint8_t* pixel = pixels + i * bytesPerPixel;
    std::swap(pixel[0], pixel[2]);
  }
  return true;
}

bool ReadRunLength(FILE* stream, uint8_t* pixels, uint64_t pixelCount, size_t bytesPerPixel) {
  uint64_t stored = 0;
  uint8_t value[MAX_BYTES_PER_PIXEL];
  while (stored < pixelCount) {
    const int header = std::fgetc(stream);
    if (header == EOF) return false;
    const bool run = (header & RUN_PACKET_FLAG) != 0;
    const int count = (header & PACKET_COUNT_MASK) + 1;
    if (run && std::fread(value, 1, bytesPerPixel, stream) != bytesPerPixel) return false;
    for (int i = 0; i < count; ++i) {
      if (!run && std::fread(value, 1, bytesPerPixel, stream) != bytesPerPixel) return false;
      if (stored == pixelCount) return false;
      StorePixel(pixels + stored * bytesPerPixel, value, bytesPerPixel);
      ++stored;
    }
  }
  return true;
}

// The fewest bytes a pixel block can take, so a header that promises more than the file holds is refused before any
// allocation: a run-length stream packs at most 128 pixels into one header byte and one pixel value.
uint64_t MinimumPixelBlock(bool runLength, uint64_t pixelCount, size_t bytesPerPixel) {
  if (!runLength) return pixelCount * bytesPerPixel;
  const uint64_t packets = (pixelCount + MAX_PACKET_PIXELS - 1) / MAX_PACKET_PIXELS;
  return packets * (1 + bytesPerPixel);
}

}  // namespace

void ReleasePixels(TgaImage& image) {
  std::free(image.pixels);
  image.pixels = nullptr;
}

bool AllocatePixels(TgaImage& image, uint64_t byteCount) {
  ReleasePixels(image);
  if (byteCount == 0 || byteCount > MAX_PIXEL_BYTES || byteCount > SIZE_MAX) return false;
  // GLU's mipmap builder reads up to 3 bytes past the last pixel of some pictures (the 256 x 60 buttons among them);
  // those bytes are there, and zero.
  image.pixels = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(byteCount) + GLU_READ_SLACK));
  if (image.pixels == nullptr) return false;
  std::memset(image.pixels + byteCount, 0, GLU_READ_SLACK);
  return true;
}

bool ReadTga(TgaImage& image, FILE* stream) {
  ReleasePixels(image);
  uint8_t prefix[HEADER_PREFIX_SIZE];
  if (std::fread(prefix, 1, sizeof prefix, stream) != sizeof prefix) return false;
  uint8_t sizes[HEADER_SIZES_SIZE];
  if (std::fread(sizes, 1, sizeof sizes, stream) != sizeof sizes) return false;

  image.width = sizes[0] | (sizes[1] << 8);
  image.height = sizes[2] | (sizes[3] << 8);
  image.bitsPerPixel = sizes[4];
  if (image.width == 0 || image.height == 0 || (image.bitsPerPixel != 24 && image.bitsPerPixel != 32)) return false;
  if (image.width > MAX_PICTURE_SIDE || image.height > MAX_PICTURE_SIDE) return false;
  image.format = image.bitsPerPixel == 24 ? GL_RGB : GL_RGBA;

  bool runLength;
  if (std::memcmp(prefix, UNCOMPRESSED_PREFIX, sizeof prefix) == 0) {
    runLength = false;
  } else if (std::memcmp(prefix, RUN_LENGTH_PREFIX, sizeof prefix) == 0) {
    runLength = true;
  } else {
    return false;
  }

  const size_t bytesPerPixel = static_cast<size_t>(image.bitsPerPixel / 8);
  const uint64_t pixelCount = static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height);
  const int64_t remaining = RemainingBytes(stream);
  if (remaining < 0 || static_cast<uint64_t>(remaining) < MinimumPixelBlock(runLength, pixelCount, bytesPerPixel)) {
    return false;
  }
  if (!AllocatePixels(image, pixelCount * bytesPerPixel)) return false;

  const bool complete = runLength ? ReadRunLength(stream, image.pixels, pixelCount, bytesPerPixel)
                                  : ReadUncompressed(stream, image.pixels, pixelCount, bytesPerPixel);
  if (!complete) ReleasePixels(image);
  return complete;
}

bool LoadTga(TgaImage& image, const char* path) {
  const std::unique_ptr<FILE, FileCloser> file(OpenGameFile(path, "rb"));
  if (!file) {
    ReleasePixels(image);
    return false;
  }
  return ReadTga(image, file.get());
}
