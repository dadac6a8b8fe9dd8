// FreeType access: outline glyphs as coverage masks, colour emoji as pictures, and text drawn onto pictures.
#include "fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace datagen {

// Defined here so that the header needs no FreeType include. The TypeFace owns this record and
// closes the face held in it.
struct TypeFace::FaceRecord {
  FT_Face face = nullptr;
};

namespace {

// FreeType's 26.6 numbers count 64ths of a pixel, so a size of 14 is passed as 896.
constexpr float FIXED_POINT_SCALE = 64.0f;

// Art texts may carry Slovak letters, so they are written in UTF-8.
std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow, and the shifted mask strips its length bits: 0xC5
    // 0xA1 gives extra 1, then 5, then 5 * 64 + 33 = 353, which is U+0161.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    // The bound on i + k keeps a sequence cut off at the end of the text from being read past it.
    for (int k = 1; k <= extra && i + k < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(code);
    i += extra + 1;
  }
  return out;
}

}  // namespace

FontLibrary::FontLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) {
    handle_ = library;
  }
}

FontLibrary::~FontLibrary() {
  // FT_Done_FreeType also discards the faces opened from the library, so each TypeFace must be
  // destroyed before its FontLibrary.
  if (handle_ != nullptr) {
    FT_Done_FreeType(static_cast<FT_Library>(handle_));
  }
}

TypeFace::TypeFace(const FontLibrary& library, const std::string& path) {
  FT_Face face = nullptr;
  // On failure face_ stays null and ok() reports it; the render methods use face_ without a test,
  // so callers check ok() first.
  if (library.ok() && FT_New_Face(static_cast<FT_Library>(library.handle()), path.c_str(), 0, &face) == 0) {
    face_ = new FaceRecord{face};
  }
}

TypeFace::~TypeFace() {
  if (face_ != nullptr) {
    FT_Done_Face(face_->face);
    delete face_;
  }
}

// Although const, this changes the size and transform of the shared FT_Face. Both are set anew on
// each call, so no earlier call affects the result. A glyph that fails to load gives an empty mask
// with zero advance.
GlyphMask TypeFace::RenderGlyph(char32_t code, float pixelSize, float widthScale) const {
  GlyphMask mask;
  FT_Face face = face_->face;
  // At 72 dpi a point equals a pixel, and a width of 0 means the same as the height.
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * FIXED_POINT_SCALE)), 72, 72);
  // Matrix entries are 16.16 fixed point: a widthScale of 1.3 becomes 85197, while the vertical
  // factor stays at 1.
  FT_Matrix squeeze{static_cast<FT_Fixed>(std::lround(widthScale * 65536.0f)), 0, 0, 0x10000};
  FT_Set_Transform(face, &squeeze, nullptr);
  // Light hinting only snaps vertically, so it survives the horizontal squeeze.
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
    return mask;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  mask.width = static_cast<int>(bitmap.width);
  mask.height = static_cast<int>(bitmap.rows);
  mask.left = slot->bitmap_left;
  mask.top = slot->bitmap_top;
  // FreeType applies the transform to the advance too, so it already includes widthScale.
  mask.advance = slot->advance.x / FIXED_POINT_SCALE;
  mask.coverage.resize(static_cast<size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      // Source rows lie pitch bytes apart, which can be more than the width; the mask is packed
      // without gaps.
      mask.coverage[static_cast<size_t>(y) * mask.width + x] = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
    }
  }
  return mask;
}

Image TypeFace::RenderColourGlyph(char32_t code) const {
  FT_Face face = face_->face;
  if (face->num_fixed_sizes > 0) {
    FT_Select_Size(face, 0);
  }
  // Clears the matrix that RenderGlyph may have left on this face.
  FT_Set_Transform(face, nullptr, nullptr);
  if (FT_Load_Char(face, code, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // A glyph without colour yields an empty image, which callers can detect by its zero width.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    return {};
  }
  Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned char* p = bitmap.buffer + y * bitmap.pitch + x * 4;
      const float a = p[3] / 255.0f;
      // The strike is premultiplied; undo it for our straight-alpha pictures.
      image.At(x, y) = a > 0 ? Rgba{p[2] / 255.0f / a, p[1] / 255.0f / a, p[0] / 255.0f / a, a} : Rgba{};
    }
  }
  return image;
}

float MeasureText(const TypeFace& face, const std::string& text, float pixelSize, float tracking) {
  float width = 0;
  for (char32_t c : DecodeUtf8(text)) {
    width += face.RenderGlyph(c, pixelSize).advance + tracking;
  }
  // Tracking was added after each letter, so the last one is taken off: three advances of 10 with
  // tracking 4 give 42 - 4 = 38.
  return text.empty() ? 0.0f : width - tracking;
}

std::vector<float> TextCoverage(const TypeFace& face, const std::string& text, float pixelSize, float x,
                                float baseline, int width, int height, float tracking) {
  std::vector<float> coverage(static_cast<size_t>(width) * height, 0.0f);
  float pen = x;
  for (char32_t c : DecodeUtf8(text)) {
    const GlyphMask glyph = face.RenderGlyph(c, pixelSize);
    // Only the drawn position is rounded; the pen keeps its fraction, so rounding errors do not
    // add up along the line.
    const int originX = static_cast<int>(std::lround(pen)) + glyph.left;
    const int originY = static_cast<int>(std::lround(baseline)) - glyph.top;
    for (int gy = 0; gy < glyph.height; ++gy) {
      for (int gx = 0; gx < glyph.width; ++gx) {
        const int tx = originX + gx, ty = originY + gy;
        if (tx >= 0 && ty >= 0 && tx < width && ty < height) {
          float& cell = coverage[static_cast<size_t>(ty) * width + tx];
          // Taking the maximum keeps overlapping glyph boxes from erasing a neighbour's ink or
          // pushing coverage above 1.
          cell = std::max(cell, glyph.coverage[static_cast<size_t>(gy) * glyph.width + gx]);
        }
      }
    }
    pen += glyph.advance + tracking;
  }
  return coverage;
}

}  // namespace datagen
