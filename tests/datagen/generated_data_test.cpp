// Checks the generated pictures and sounds as the game will meet them: paths, formats, sizes and loop lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "data/data_files.h"
#include "text/text_table.h"
#include "datagen/audio.h"
#include "tga_reader.h"

namespace {

const std::string DATA = DURNAVEL_DATA_DIR;

// The pictures with no transparent pixel at all; every other 32-bit picture has transparent edges.
bool IsOpaqueThroughout(ImageId image) {
  const bool avatar = image >= IMG_AVATAR_FIRST && image < IMG_AVATAR_FIRST + AVATAR_IMAGE_COUNT;
  return avatar || image == IMG_TITLE || image == IMG_BACKGROUND_MENU || image == IMG_BACKGROUND_PLAY ||
         image == IMG_DESK1 || image == IMG_DESK2;
}

int AlphaAt(const CheckedTga& tga, int x, int rowFromTop) {
  const int fileRow = tga.height - 1 - rowFromTop;
  return tga.pixels[(static_cast<size_t>(fileRow) * tga.width + x) * 4 + 3];
}

// The files a picture is read from: one for each language when it has words.
std::vector<std::string> FilesOf(const PictureFile& file) {
  if (!HasWords(file)) return {file.path};
  std::vector<std::string> files;
  for (const char* code : TEXT_LANGUAGE_CODES) files.push_back(PictureFilePath(file, code));
  return files;
}

TEST(GeneratedPictures, EveryPictureLoadsWithTheExpectedTypeAndAlpha) {
  for (const PictureFile& file : PICTURE_FILES) {
    for (const std::string& path : FilesOf(file)) {
      SCOPED_TRACE(path);
      const auto tga = ReadCheckedTga(DATA + "/" + path);
      ASSERT_TRUE(tga.has_value());
      EXPECT_EQ(tga->imageType, file.runLength ? 10 : 2);
      const bool opaqueThroughout = IsOpaqueThroughout(file.image);
      const int bytesPerPixel = tga->bitsPerPixel / 8;
      EXPECT_EQ(tga->pixels.size(), static_cast<size_t>(tga->width) * tga->height * bytesPerPixel);
      if (tga->bitsPerPixel != 32) {
        EXPECT_TRUE(opaqueThroughout);
        continue;
      }
      int transparent = 0, opaque = 0;
      for (size_t i = 3; i < tga->pixels.size(); i += 4) {
        transparent += tga->pixels[i] == 0;
        opaque += tga->pixels[i] == 255;
      }
      if (opaqueThroughout) {
        EXPECT_EQ(transparent, 0);
        EXPECT_EQ(opaque, tga->width * tga->height);
      } else {
        EXPECT_GT(transparent, 0);
        EXPECT_GT(tga->width * tga->height - transparent, 0);
      }
    }
  }
}

// Each language's words, in the same frame: same size and depth, different pixels.
TEST(GeneratedPictures, APictureWithWordsSaysThemInEachLanguage) {
  for (const PictureFile& file : PICTURE_FILES) {
    if (!HasWords(file)) continue;
    const std::vector<std::string> files = FilesOf(file);
    const auto first = ReadCheckedTga(DATA + "/" + files[0]);
    ASSERT_TRUE(first.has_value()) << files[0];
    for (size_t language = 1; language < files.size(); ++language) {
      SCOPED_TRACE(files[language]);
      const auto other = ReadCheckedTga(DATA + "/" + files[language]);
      ASSERT_TRUE(other.has_value());
      EXPECT_EQ(std::tie(other->width, other->height, other->bitsPerPixel),
                std::tie(first->width, first->height, first->bitsPerPixel));
      EXPECT_NE(other->pixels, first->pixels);
    }
  }
}

TEST(GeneratedPictures, FontCellsHoldTheTwoGlyphSetsAndNothingElse) {
  const auto font = ReadCheckedTga(DATA + "/" + PicturePath(IMG_FONT));
  ASSERT_TRUE(font.has_value());
  ASSERT_EQ(font->width, font->height);
  ASSERT_EQ(font->bitsPerPixel, 32);
  const int cell = font->width / 16;
  auto ink = [&](int index, int fromRow, int toRow, int fromColumn, int toColumn) {
    int sum = 0;
    for (int y = fromRow; y < toRow; ++y) {
      for (int x = fromColumn; x < toColumn; ++x) {
        sum += AlphaAt(*font, (index % 16) * cell + x, (index / 16) * cell + y);
      }
    }
    return sum;
  };
  for (int index = 0; index < 256; ++index) {
    SCOPED_TRACE(index);
    const int code = index < 128 ? index + 32 : index - 96;
    const bool printable = (index < 96 || (index >= 128 && index < 224)) && code > 32 && code < 127;
    EXPECT_EQ(ink(index, 0, cell, 0, cell) > 0, printable);
    // The edge rows and the columns past the glyph advance stay clear so filtering does not bleed.
    EXPECT_EQ(ink(index, 0, 1, 0, cell), 0);
    EXPECT_EQ(ink(index, cell - 1, cell, 0, cell), 0);
    EXPECT_EQ(ink(index, 0, cell, cell * 7 / 8, cell), 0);
  }
  // Capitals reach from near the top of the cell down to the baseline near its bottom.
  const int capitalA = 'A' - 32;
  EXPECT_GT(ink(capitalA, 0, cell / 4, 0, cell), 0);
  EXPECT_GT(ink(capitalA, cell * 5 / 8, cell * 3 / 4 + 1, 0, cell), 0);
}

TEST(GeneratedPictures, TanksPointTheirBarrelToTheLeft) {
  for (const char* path : {PicturePath(IMG_TANK_RED), PicturePath(IMG_TANK_BLUE)}) {
    SCOPED_TRACE(path);
    const auto tank = ReadCheckedTga(DATA + "/" + path);
    ASSERT_TRUE(tank.has_value());
    const int middle = tank->height / 2;
    int left = tank->width, right = -1;
    for (int x = 0; x < tank->width; ++x) {
      if (AlphaAt(*tank, x, middle) > 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_LT(left, tank->width - 1 - right);
  }
}

struct Rgb {
  int red, green, blue;
};

Rgb RgbAt(const CheckedTga& tga, int x, int rowFromTop) {
  const int bytesPerPixel = tga.bitsPerPixel / 8;
  const size_t at = (static_cast<size_t>(tga.height - 1 - rowFromTop) * tga.width + x) * bytesPerPixel;
  return {tga.pixels[at + 2], tga.pixels[at + 1], tga.pixels[at]};
}

// The versus screen draws the ring frames opaque over its background, at these two places; the frames' edges must
// vanish into what lies under them, at both places, in every frame.
struct RingPlace {
  int x, y;
};

TEST(GeneratedPictures, RingFramesMeetTheBackgroundWithoutAnEdge) {
  constexpr RingPlace RINGS[] = {{100, 220}, {420, 222}};
  const auto background = ReadCheckedTga(DATA + "/" + PicturePath(IMG_BACKGROUND_PLAY));
  ASSERT_TRUE(background.has_value());
  for (int frame = 0; frame < RING_FRAME_COUNT; ++frame) {
    SCOPED_TRACE(frame);
    const auto ring = ReadCheckedTga(DATA + "/" + PicturePath(static_cast<ImageId>(IMG_RING_FIRST + frame)));
    ASSERT_TRUE(ring.has_value());
    int differing = 0;
    for (int y = 0; y < ring->height; ++y) {
      for (int x = 0; x < ring->width; ++x) {
        if (x > 1 && x < ring->width - 2 && y > 1 && y < ring->height - 2) continue;  // the two outermost pixels
        const Rgb own = RgbAt(*ring, x, y);
        for (const auto& place : RINGS) {
          const Rgb under = RgbAt(*background, place.x + x, place.y + y);
          differing += std::abs(own.red - under.red) > 1 || std::abs(own.green - under.green) > 1 ||
                       std::abs(own.blue - under.blue) > 1;
        }
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<int16_t> samples;
};

std::optional<WavInfo> ReadWav(const std::string& path) {
  const std::vector<uint8_t> b = ReadWholeFile(path);
  auto u32 = [&](size_t at) { return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24); };
  auto u16 = [&](size_t at) { return b[at] | (b[at + 1] << 8); };
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || u16(20) != 1) {
    return std::nullopt;
  }
  WavInfo info{u16(22), static_cast<int>(u32(24)), u16(34), {}};
  if (std::string(b.begin() + 36, b.begin() + 40) != "data" || 44 + u32(40) != b.size()) {
    return std::nullopt;
  }
  for (size_t at = 44; at + 1 < b.size(); at += 2) {
    info.samples.push_back(static_cast<int16_t>(u16(at)));
  }
  return info;
}

TEST(GeneratedSounds, EffectsAreShortCleanPcmAndMusicLoopsHaveExactLengths) {
  struct ExpectedSound {
    const char* path;
    double minSeconds, maxSeconds;
    float peakAtMost;  // of full scale, so that the mix of the music and two effects stays below it
  };
  std::vector<ExpectedSound> sounds;
  for (const char* effect : EFFECT_FILES) sounds.push_back({effect, 0.1, 1.5, datagen::EFFECT_PEAK});
  for (const MusicFile& music : MUSIC_FILES) {
    const double seconds = music.loopLength / 1000.0;
    sounds.push_back({music.path, seconds, seconds, datagen::MUSIC_PEAK});
  }
  for (const ExpectedSound& expected : sounds) {
    SCOPED_TRACE(expected.path);
    const auto wav = ReadWav(DATA + "/" + expected.path);
    ASSERT_TRUE(wav.has_value());
    // The format the sound layer opens the device at, so that no file is converted when it first plays.
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sampleRate, 22050);
    const size_t frames = wav->samples.size() / wav->channels;
    EXPECT_GE(frames, static_cast<size_t>(expected.minSeconds * wav->sampleRate));
    EXPECT_LE(frames, static_cast<size_t>(expected.maxSeconds * wav->sampleRate));
    int peak = 0;
    for (int16_t s : wav->samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(peak, 3000);
    EXPECT_LE(peak, std::lround(expected.peakAtMost * 32767));
    // Starting and stopping must not click.
    EXPECT_LT(std::abs(wav->samples.front()), 200);
    EXPECT_LT(std::abs(wav->samples.back()), 200);
  }
}

}  // namespace
