// Reads uncompressed and run-length true-colour TGA files into RGB or RGBA pixel buffers.
#pragma once

#include <cstdint>
#include <cstdio>

#include "gfx/gl.h"

struct TgaImage {
  uint8_t* pixels = nullptr;  // width * height pixels, rows in file order; null when no buffer is held
  int32_t bitsPerPixel = 0;   // 24 or 32
  int32_t width = 0;
  int32_t height = 0;
  GLuint texture = 0;         // filled by the image bank
  GLenum format = 0;          // GL_RGB or GL_RGBA
};

// True when the record describes the file's picture. Only a regular file is read, so a pipe in its place fails at once
// instead of waiting for a writer; a side above 4096 pixels is refused. On failure no buffer is left in the record; width, height and
// depth stay as the header gave them once it was read.
bool LoadTga(TgaImage& image, const char* path);

// LoadTga on an already opened stream, read from its current position to its end; the stream is not closed.
bool ReadTga(TgaImage& image, FILE* stream);

// Frees the record's pixel buffer, if any, and leaves it null.
void ReleasePixels(TgaImage& image);

// Replaces the record's pixel buffer by a new one of byteCount bytes; false (and no buffer) when it can't be had.
bool AllocatePixels(TgaImage& image, uint64_t byteCount);
