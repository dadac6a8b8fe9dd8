// Every picture of the game, decoded once at start-up, with its texture per rendering context, and the two quad draws.
#pragma once

#include <cstdint>

#include "gfx/gl.h"
#include "gfx/tga_image.h"

enum ImageId : int32_t {
  IMG_FONT = 0,
  IMG_BUTTON = 1,
  IMG_BUTTON_SELECT = 2,
  IMG_BUTTON_SMALL = 3,
  IMG_TITLE = 4,
  IMG_AVATAR_FIRST = 5,  // nine profile pictures, 5 to 13
  IMG_BACKGROUND_MENU = 14,
  IMG_DESK1 = 15,
  IMG_DESK2 = 16,
  IMG_PANEL_LARGE = 17,
  IMG_PANEL_MENU = 18,
  IMG_BACKGROUND_PLAY = 19,
  IMG_TANK_RED = 20,
  IMG_TANK_BLUE = 21,
  IMG_PROFILE_LIST = 22,
  IMG_RING_FIRST = 23,  // seven ring frames, 23 to 29
  IMG_STAR = 30,
  IMG_SNAPSHOT = 31,
};

constexpr int32_t FILE_IMAGE_COUNT = 31;  // images 0 to 30 come from files
constexpr int32_t IMAGE_COUNT = 32;

struct ImageBank {
  TgaImage images[IMAGE_COUNT];
};

extern ImageBank gImageBank;

// Loads images 0 to 30 in their load order; false at the first one that fails.
bool LoadImageBank();
void CreateTextures();
void DeleteTextures();
void FreeImages();
bool AllocImage(TgaImage& image, int32_t width, int32_t height, int32_t bytesPerPixel);

GLuint ImageTexture(int32_t id);
// One textured quad over the rectangle, texture (0, 0) at (left, bottom) so a picture's first stored row lands at the
// bottom edge; binds nothing and sets no colour.
void TexturedQuad(int32_t left, int32_t top, int32_t right, int32_t bottom);
void DrawImageQuad(GLuint texture, int32_t left, int32_t top, int32_t right, int32_t bottom);
void DrawOutlineRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
