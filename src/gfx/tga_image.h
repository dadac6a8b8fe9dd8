// Reads uncompressed and run-length true-colour TGA files into RGB or RGBA pixel buffers.
#pragma once

#include <cstdint>

#include "gfx/gl.h"

struct TgaImage {
  uint8_t* pixels = nullptr;  // width * height pixels, rows in file order; null when no buffer is held
  int32_t bitsPerPixel = 0;   // 24 or 32
  int32_t width = 0;
  int32_t height = 0;
  GLuint texture = 0;         // filled by the image bank
  GLenum format = 0;          // GL_RGB or GL_RGBA
};

// True when the record describes the file's picture. On failure no buffer is left in the record.
bool LoadTga(TgaImage& image, const char* path);
