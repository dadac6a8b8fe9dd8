// libFuzzer entry for the TGA reader and the picture upload: any byte string must give a whole picture or no buffer,
// and the upload of a whole picture must read nothing outside it. The upload runs over a stand-in for GL that reads
// every byte GL would, by the unpack alignment set, as the sanitizer sees nothing of what the real driver reads.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gfx/picture_upload.h"
#include "gfx/tga_image.h"

namespace {

GLint gUnpackAlignment = 4;  // GL's initial value

}  // namespace

extern "C" {
void glGenTextures(GLsizei count, GLuint* names) {
  for (GLsizei i = 0; i < count; ++i) names[i] = 1;
}
void glBindTexture(GLenum, GLuint) {}
void glTexParameteri(GLenum, GLenum, GLint) {}
void glGetIntegerv(GLenum name, GLint* value) {
  if (name == GL_UNPACK_ALIGNMENT) *value = gUnpackAlignment;
}
void glPixelStorei(GLenum name, GLint value) {
  if (name == GL_UNPACK_ALIGNMENT) gUnpackAlignment = value;
}
// Every size is taken, so a picture is scaled to its nearest powers of two only.
void glGetTexLevelParameteriv(GLenum, GLint, GLenum, GLint* value) { *value = 1; }
void glTexImage2D(GLenum target, GLint, GLint, GLsizei width, GLsizei height, GLint, GLenum format, GLenum,
                  const void* data) {
  if (target != GL_TEXTURE_2D || data == nullptr) return;
  const size_t rowBytes = static_cast<size_t>(width) * (format == GL_RGB ? 3 : 4);
  const size_t stride = (rowBytes + gUnpackAlignment - 1) / gUnpackAlignment * gUnpackAlignment;
  const auto* bytes = static_cast<const uint8_t*>(data);
  uint8_t sum = 0;
  for (GLsizei row = 0; row < height; ++row) {
    for (size_t at = 0; at < rowBytes; ++at) sum += bytes[row * stride + at];
  }
  volatile uint8_t read = sum;
  (void)read;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!stream) return 0;
  TgaImage image;
  if (ReadTga(image, stream)) {
    UploadPicture(image);
  } else if (image.pixels) {
    std::abort();
  }
  ReleasePixels(image);
  std::fclose(stream);
  return 0;
}
