// PNG files through libpng.
#include "png_file.h"

#include <png.h>


namespace datagen {

// libpng's simplified write API takes the row stride of 0 as tightly packed rows, so `pixels` must
// hold width x height x 4 bytes.
bool WritePng(const std::string& path, const std::vector<uint8_t>& pixels, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const int written = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
  png_image_free(&image);
  return written != 0;
}

}  // namespace datagen
