// The pictures: loaded from the data files at start-up, textures per rendering context, and the two quad draws.
#include "gfx/image_bank.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/data_files.h"
#include "gfx/colour.h"
#include "gfx/picture_upload.h"
#include "platform/services.h"
#include "platform/win32.h"

// Keeps the decoded pixels of every picture for the life of the bank and derives textures from
// them on demand. Loading fills images and scaled by id, and ImageTexture uploads from the pair
// when a draw asks for a picture whose texture name is 0. DeleteTextures resets those names so the
// same pixels serve the next context, whereas after FreeImages a new load has to come first.
ImageBank gImageBank;

namespace {

bool LoadPicture(TgaImage& image, const std::string& file) {
  const std::string path = ResolveGamePath(DataPath(file.c_str()).c_str());
  // Cleared so that an error left by an earlier call is not reported; still 0 after a failure
  // means the format was refused.
  errno = 0;
  if (LoadTga(image, path.c_str())) return true;
  const int reason = errno;
  std::fprintf(stderr, "durnavel: the picture %s could not be loaded: %s\n", path.c_str(),
               reason != 0 ? std::strerror(reason) : "not a TGA picture of 24 or 32 bits");
  return false;
}

void ScaleToTextureSize(int32_t id) {
  const TgaImage& image = gImageBank.images[id];
  // A 250 x 45 picture, for example, gets a 256 x 32 copy.
  const TextureSize size = NearestPowerOfTwoSize(image.width, image.height);
  if (size == TextureSize{image.width, image.height}) {
    // Drops a copy left by the picture this one replaced, so ScaledOrNull gives null and the
    // original pixels are uploaded.
    gImageBank.scaled[id] = {};
    return;
  }
  // The row padding must match the unpack alignment UploadPicture sets, as GL reads this buffer
  // directly.
  gImageBank.scaled[id] = ScaledPicture(image.pixels, image.width, image.height, image.bitsPerPixel / 8, size,
                                        PACKED_ROWS);
}

const std::vector<uint8_t>* ScaledOrNull(int32_t id) {
  return gImageBank.scaled[id].empty() ? nullptr : &gImageBank.scaled[id];
}

}  // namespace

bool LoadImageBank(std::string_view languageCode) {
  for (const PictureFile& file : PICTURE_FILES) {
    // Stored by id, not by row: IMG_TITLE is 4 but stands eighth in the table.
    if (!LoadPicture(gImageBank.images[file.image], PictureFilePath(file, languageCode))) return false;
  }
  for (int32_t id = 0; id < FILE_IMAGE_COUNT; ++id) ScaleToTextureSize(id);
  return true;
}

bool LoadWordedPictures(std::string_view languageCode) {
  bool ok = true;
  for (const PictureFile& file : PICTURE_FILES) {
    if (!HasWords(file)) continue;
    // Decoded aside, so a failure leaves the bank's picture untouched.
    TgaImage loaded;
    if (!LoadPicture(loaded, PictureFilePath(file, languageCode))) {
      ok = false;
      continue;
    }
    TgaImage& image = gImageBank.images[file.image];
    // The new words are uploaded at their first use, as any picture is.
    if (image.texture != 0) glDeleteTextures(1, &image.texture);
    // Must precede the assignment, which overwrites the pointer to the old pixels.
    ReleasePixels(image);
    image = loaded;
    ScaleToTextureSize(file.image);
  }
  return ok;
}

// Each picture is uploaded at its first use (ImageTexture), so that a new window's first frame waits only for the
// pictures it shows.
void CreateTextures() {
  // Reserved for the results screen's snapshot, which it fills itself.
  glGenTextures(1, &gImageBank.images[IMG_SNAPSHOT].texture);
}

void DeleteTextures() {
  for (int32_t id = 0; id < FILE_IMAGE_COUNT; ++id) {
    // Name 0, a picture not yet drawn, is ignored by GL.
    glDeleteTextures(1, &gImageBank.images[id].texture);
    gImageBank.images[id].texture = 0;
  }
}

void FreeImages() {
  for (int32_t id = 0; id < FILE_IMAGE_COUNT; ++id) {
    ReleasePixels(gImageBank.images[id]);
    gImageBank.scaled[id] = {};
  }
}

bool AllocImage(TgaImage& image, int32_t width, int32_t height, int32_t bytesPerPixel) {
  image.width = width;
  image.height = height;
  // Tested before the casts below, which would turn a negative side into a huge unsigned one.
  if (width <= 0 || height <= 0 || bytesPerPixel <= 0) {
    ReleasePixels(image);
    return false;
  }
  // Widened before multiplying: 40000 x 40000 x 4 overflows 32 bits.
  return AllocatePixels(image, static_cast<uint64_t>(width) * static_cast<uint64_t>(height) *
                                   static_cast<uint64_t>(bytesPerPixel));
}

GLuint ImageTexture(int32_t id) {
  TgaImage& image = gImageBank.images[id];
  // The id test also keeps the snapshot, 33, from indexing past the end of scaled.
  if (image.texture == 0 && image.pixels != nullptr && id < FILE_IMAGE_COUNT) {
    UploadPicture(image, ScaledOrNull(id));
  }
  return image.texture;
}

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
  SetColour(WHITE);
  glBindTexture(GL_TEXTURE_2D, texture);
  TexturedQuad(left, top, right, bottom);
}

// Uses the caller's current colour and texturing state; the loop closes itself.
void DrawOutlineRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  glBegin(GL_LINE_LOOP);
  glVertex2i(left, bottom);
  glVertex2i(right, bottom);
  glVertex2i(right, top);
  glVertex2i(left, top);
  glEnd();
}
