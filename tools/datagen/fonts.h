// FreeType access: outline glyphs as coverage masks, colour emoji as pictures, and text drawn onto pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "image.h"

namespace datagen {

inline constexpr const char* SANS_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* SANS_BOLD_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* EMOJI_PATH = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Coverage of one rendered glyph; `left` and `top` place the bitmap relative to the pen on the baseline
// (top counts upwards), `advance` moves the pen.
struct GlyphMask {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  float advance = 0;
  std::vector<float> coverage;
};

class FontLibrary;

class TypeFace {
 public:
  TypeFace(const FontLibrary& library, const std::string& path);
  ~TypeFace();
  TypeFace(const TypeFace&) = delete;
  TypeFace& operator=(const TypeFace&) = delete;

  bool ok() const { return face_ != nullptr; }

  // Outline glyph at `pixelSize` pixels per em, squeezed horizontally by `widthScale`.
  GlyphMask RenderGlyph(char32_t code, float pixelSize, float widthScale = 1.0f) const;

  // Colour bitmap glyph at the font's fixed strike (for the emoji font), straight alpha.
  Image RenderColourGlyph(char32_t code) const;

 private:
  struct FaceRecord;
  FaceRecord* face_ = nullptr;
};

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  bool ok() const { return handle_ != nullptr; }
  void* handle() const { return handle_; }

 private:
  void* handle_ = nullptr;
};

// Width in pixels of `text` set in `face` at `pixelSize`, with `tracking` extra pixels between letters.
float MeasureText(const TypeFace& face, const std::string& text, float pixelSize, float tracking = 0.0f);

// Coverage of `text` on a canvas of the image's size with its baseline starting at (x, baseline).
std::vector<float> TextCoverage(const TypeFace& face, const std::string& text, float pixelSize, float x,
                                float baseline, int width, int height, float tracking = 0.0f);

}  // namespace datagen
