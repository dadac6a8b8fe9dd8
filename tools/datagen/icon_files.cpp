// Icon files: each entry a bottom-up BGRA bitmap with its 1-bit mask, as Windows reads icon resources.
#include "icon_files.h"

namespace datagen {
namespace {

constexpr int ICON_DIRECTORY_BYTES = 6;
constexpr int ICON_ENTRY_BYTES = 16;
constexpr int BITMAP_HEADER_BYTES = 40;
constexpr int LARGEST_BYTE_SIZE = 255;  // a size of 256 is written as 0 in the directory

void Put16(std::vector<uint8_t>& bytes, uint32_t value) {
  bytes.push_back(value & 0xFF);
  bytes.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& bytes, uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

// The mask's rows are padded to whole 32-bit words.
int MaskRowBytes(int size) { return (size + 31) / 32 * 4; }

std::vector<uint8_t> EntryImage(const IconPicture& picture) {
  std::vector<uint8_t> bytes;
  Put32(bytes, BITMAP_HEADER_BYTES);
  Put32(bytes, picture.size);
  Put32(bytes, picture.size * 2);  // the colour bitmap and the mask, stacked
  Put16(bytes, 1);                 // planes
  Put16(bytes, 32);                // bits per pixel
  for (int field = 0; field < 6; ++field) Put32(bytes, 0);  // no compression, sizes and palette left to the reader
  for (int row = picture.size - 1; row >= 0; --row) {
    for (int column = 0; column < picture.size; ++column) {
      const uint8_t* rgba = &picture.pixels[(static_cast<size_t>(row) * picture.size + column) * 4];
      bytes.insert(bytes.end(), {rgba[2], rgba[1], rgba[0], rgba[3]});
    }
  }
  bytes.resize(bytes.size() + static_cast<size_t>(MaskRowBytes(picture.size)) * picture.size, 0);
  return bytes;
}

}  // namespace

std::vector<uint8_t> BuildIcoFile(const std::vector<IconPicture>& pictures) {
  std::vector<uint8_t> file;
  Put16(file, 0);
  Put16(file, 1);  // an icon, not a cursor
  Put16(file, static_cast<uint32_t>(pictures.size()));
  std::vector<std::vector<uint8_t>> images;
  for (const IconPicture& picture : pictures) images.push_back(EntryImage(picture));
  uint32_t offset = ICON_DIRECTORY_BYTES + ICON_ENTRY_BYTES * static_cast<uint32_t>(pictures.size());
  for (size_t index = 0; index < pictures.size(); ++index) {
    const int size = pictures[index].size;
    file.push_back(size > LARGEST_BYTE_SIZE ? 0 : size);
    file.push_back(size > LARGEST_BYTE_SIZE ? 0 : size);
    file.push_back(0);  // no palette
    file.push_back(0);
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<uint32_t>(images[index].size()));
    Put32(file, offset);
    offset += static_cast<uint32_t>(images[index].size());
  }
  for (const std::vector<uint8_t>& image : images) file.insert(file.end(), image.begin(), image.end());
  return file;
}

std::string BuildPixelInitialiser(const IconPicture& picture) {
  std::string text;
  for (size_t index = 0; index < picture.pixels.size(); ++index) {
    text += std::to_string(picture.pixels[index]);
    text += (index + 1) % 32 == 0 ? ",\n" : ",";
  }
  return text;
}

}  // namespace datagen
