// The picture table: loading at start-up, textures per rendering context, and the two quad draws.
#include "gfx/image_bank.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win32.h"

ImageBank gImageBank;

namespace {

struct ImageFile {
  ImageId id;
  const char* path;
};

// In the order the files are read; the first that fails stops the load.
constexpr ImageFile IMAGE_FILES[FILE_IMAGE_COUNT] = {
    {IMG_FONT, "Data/Image/FontARLE.tga"},
    {IMG_BUTTON, "Data/Image/Button256x60ARLE.tga"},
    {IMG_BUTTON_SELECT, "Data/Image/ButtonSelect256x60ARLE.tga"},
    {IMG_BUTTON_SMALL, "Data/Image/ButtonD170x90x24ARLE.tga"},
    {ImageId(IMG_AVATAR_FIRST + 0), "Data/Image/Diablo24ARLE.tga"},
    {ImageId(IMG_AVATAR_FIRST + 1), "Data/Image/Dragon24ARLE.tga"},
    {ImageId(IMG_AVATAR_FIRST + 2), "Data/Image/Holka24ARLE.tga"},
    {IMG_TITLE, "Data/Image/Nadpis250x45x24ARLE.tga"},
    {ImageId(IMG_AVATAR_FIRST + 3), "Data/Image/Predator24ARLE.tga"},
    {ImageId(IMG_AVATAR_FIRST + 4), "Data/Image/Skelet24ARLE.tga"},
    {ImageId(IMG_AVATAR_FIRST + 5), "Data/Image/Tiger24ARLE.tga"},
    {ImageId(IMG_AVATAR_FIRST + 6), "Data/Image/Vlk24ARLE.tga"},
    {ImageId(IMG_AVATAR_FIRST + 7), "Data/Image/Robocop24ARLE.tga"},
    {ImageId(IMG_AVATAR_FIRST + 8), "Data/Image/Selma24ARLE.tga"},
    {IMG_BACKGROUND_MENU, "Data/Image/PozadieO24RLE.tga"},
    {IMG_BACKGROUND_PLAY, "Data/Image/PozadieB24RLE.tga"},
    {IMG_DESK1, "Data/Image/Desk1c24RLE.tga"},
    {IMG_DESK2, "Data/Image/Desk2c24RLE.tga"},
    {IMG_PANEL_LARGE, "Data/Image/Lista364x321x24ARLE.tga"},
    {IMG_PANEL_MENU, "Data/Image/Ponuka240x333x24ARLE.tga"},
    {IMG_TANK_RED, "Data/Image/RedTank60x60RLE.tga"},
    {IMG_TANK_BLUE, "Data/Image/BlueTank60x60RLE.tga"},
    {IMG_PROFILE_LIST, "Data/Image/ListaProfARLE.tga"},
    {ImageId(IMG_RING_FIRST + 0), "Data/Image/Kruzok/1.tga"},
    {ImageId(IMG_RING_FIRST + 1), "Data/Image/Kruzok/2.tga"},
    {ImageId(IMG_RING_FIRST + 2), "Data/Image/Kruzok/3.tga"},
    {ImageId(IMG_RING_FIRST + 3), "Data/Image/Kruzok/4.tga"},
    {ImageId(IMG_RING_FIRST + 4), "Data/Image/Kruzok/5.tga"},
    {ImageId(IMG_RING_FIRST + 5), "Data/Image/Kruzok/6.tga"},
    {ImageId(IMG_RING_FIRST + 6), "Data/Image/Kruzok/7.tga"},
    {IMG_STAR, "Data/Image/Star.tga"},
};

}  // namespace

bool LoadImageBank() {
  for (const ImageFile& file : IMAGE_FILES) {
    const std::string path = ResolveGamePath(file.path);
    errno = 0;
    if (!LoadTga(gImageBank.images[file.id], path.c_str())) {
      const int reason = errno;
      std::fprintf(stderr, "durnavel: the picture %s could not be loaded: %s\n", path.c_str(),
                   reason != 0 ? std::strerror(reason) : "not a TGA picture of 24 or 32 bits");
      return false;
    }
  }
  return true;
}

void CreateTextures() {
  for (int32_t id = 0; id < FILE_IMAGE_COUNT; ++id) {
    TgaImage& image = gImageBank.images[id];
    const GLenum format = image.bitsPerPixel == 24 ? GL_RGB : GL_RGBA;
    glGenTextures(1, &image.texture);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gluBuild2DMipmaps(GL_TEXTURE_2D, format, image.width, image.height, format, GL_UNSIGNED_BYTE, image.pixels);
  }
  // Reserved for the results screen's snapshot, which it fills itself.
  glGenTextures(1, &gImageBank.images[IMG_SNAPSHOT].texture);
}

void DeleteTextures() {
  for (int32_t id = 0; id < FILE_IMAGE_COUNT; ++id) glDeleteTextures(1, &gImageBank.images[id].texture);
}

void FreeImages() {
  for (int32_t id = 0; id < FILE_IMAGE_COUNT; ++id) ReleasePixels(gImageBank.images[id]);
}

bool AllocImage(TgaImage& image, int32_t width, int32_t height, int32_t bytesPerPixel) {
  image.width = width;
  image.height = height;
  if (width <= 0 || height <= 0 || bytesPerPixel <= 0) {
    ReleasePixels(image);
    return false;
  }
  return AllocatePixels(image, static_cast<uint64_t>(width) * static_cast<uint64_t>(height) *
                                   static_cast<uint64_t>(bytesPerPixel));
}

GLuint ImageTexture(int32_t id) { return gImageBank.images[id].texture; }

void TexturedQuad(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2i(left, bottom);
  glTexCoord2f(1, 0);
  glVertex2i(right, bottom);
  glTexCoord2f(1, 1);
  glVertex2i(right, top);
  glTexCoord2f(0, 1);
  glVertex2i(left, top);
  glEnd();
}

void DrawImageQuad(GLuint texture, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  glColor3ub(255, 255, 255);
  glBindTexture(GL_TEXTURE_2D, texture);
  TexturedQuad(left, top, right, bottom);
}

void DrawOutlineRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  glBegin(GL_LINE_LOOP);
  glVertex2i(left, bottom);
  glVertex2i(right, bottom);
  glVertex2i(right, top);
  glVertex2i(left, top);
  glEnd();
}
