// libFuzzer entry for the TGA reader: any byte string must give a whole picture or no buffer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gfx/tga_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!stream) return 0;
  TgaImage image;
  if (ReadTga(image, stream)) {
    const size_t byteCount = static_cast<size_t>(image.width) * image.height * (image.bitsPerPixel / 8);
    volatile uint8_t last = image.pixels[byteCount - 1];  // the whole claimed buffer must be there
    (void)last;
  } else if (image.pixels) {
    std::abort();
  }
  ReleasePixels(image);
  std::fclose(stream);
  return 0;
}
