// The upload of one picture, apart from the image bank so that the TGA fuzzer can run it over a stand-in for GL.
#include "gfx/picture_upload.h"

void UploadPicture(TgaImage& image) {
  const GLenum format = image.bitsPerPixel == 24 ? GL_RGB : GL_RGBA;
  glGenTextures(1, &image.texture);
  glBindTexture(GL_TEXTURE_2D, image.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // A row of 3 pixels of 24 bits is 9 bytes, where GL's default alignment would read 12 and run past the buffer.
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gluBuild2DMipmaps(GL_TEXTURE_2D, format, image.width, image.height, format, GL_UNSIGNED_BYTE, image.pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}
