// PNG files through libpng's simplified writer.
#include "png_file.h"

#include <png.h>

namespace harness {

bool WritePng(const std::filesystem::path& path, const std::vector<uint8_t>& bottomUpRgb, int width, int height,
              std::string& reason) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // A negative row stride tells libpng that the bottom row comes first.
  const png_int_32 rowStride = -width * 3;
  if (png_image_write_to_file(&image, path.c_str(), 0, bottomUpRgb.data(), rowStride, nullptr)) return true;
  reason = image.message;
  return false;
}

}  // namespace harness
