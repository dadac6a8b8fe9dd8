// Every picture of the game, decoded once at start-up, with its texture per rendering context, and the two quad draws.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gfx/gl.h"
#include "data/image_id.h"
#include "gfx/tga_image.h"

struct ImageBank {
  TgaImage images[IMAGE_COUNT];
  // The pictures whose sides are not powers of two, scaled to their texture size once while loading, so that no new
  // window waits for it; empty for the others.
  std::vector<uint8_t> scaled[FILE_IMAGE_COUNT];
};

extern ImageBank gImageBank;

// Loads images 0 to 30 in their load order, those with words in the language of this code; false at the first one
// that fails.
bool LoadImageBank(std::string_view languageCode);
// Replaces the pictures with words by the language's; their textures follow at their next use. A picture
// that fails to load keeps the one it had (false).
bool LoadWordedPictures(std::string_view languageCode);
void CreateTextures();
void DeleteTextures();
void FreeImages();
bool AllocImage(TgaImage& image, int32_t width, int32_t height, int32_t bytesPerPixel);

// The picture's texture in the current context, uploaded now if this is its first use there; it may bind it.
GLuint ImageTexture(int32_t id);
// One textured quad over the rectangle, texture (0, 0) at (left, bottom) so a picture's first stored row lands at the
// bottom edge; binds nothing and sets no colour.
void TexturedQuad(int32_t left, int32_t top, int32_t right, int32_t bottom);
void DrawImageQuad(GLuint texture, int32_t left, int32_t top, int32_t right, int32_t bottom);
void DrawOutlineRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
