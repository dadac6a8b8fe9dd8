// Writes all pictures and sounds of the game, and an empty profile file when none exists, under the data folder, and
// the desktop icons under the icon folder given on the command line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/data_files.h"
#include "art.h"
#include "audio.h"
#include "font_sheet.h"
#include "fonts.h"
#include "icon_files.h"
#include "image.h"
#include "picture_words.h"
#include "png_file.h"
#include "profile_seed.h"
#include "wav_file.h"

namespace datagen {
namespace {

constexpr int RGB_BYTES = 3;
constexpr int RGBA_BYTES = 4;

// What fully transparent pixels carry: the nearest visible colour (clean filtered edges), or the colour
// the picture itself chose for them.
enum class HiddenColour { NearestVisible, AsPainted };

// How each of the game's pictures is made and stored. A picture with words is made from the words of the language
// it is made for.
struct PictureArt {
  ImageId image;
  int bytesPerPixel;
  std::function<Image(const PictureWords&)> make;
  HiddenColour hidden = HiddenColour::NearestVisible;
};

// Art that says nothing: the same picture in every language.
template <typename Make>
std::function<Image(const PictureWords&)> Wordless(Make make) {
  return [make](const PictureWords&) { return make(); };
}

std::vector<PictureArt> PictureArts(const ArtFonts& fonts) {
  auto avatar = [&fonts](int index) { return Wordless([&fonts, index] { return MakeAvatar(fonts, AvatarKind(index)); }); };
  auto ring = [](int frame) { return Wordless([frame] { return MakeRingFrame(frame); }); };
  std::vector<PictureArt> arts = {
      {IMG_FONT, RGBA_BYTES, Wordless([&fonts] { return MakeFontSheet(fonts.bold); })},
      {IMG_BUTTON, RGBA_BYTES, Wordless([] { return MakeMenuButton(false); })},
      {IMG_BUTTON_SELECT, RGBA_BYTES, Wordless([] { return MakeMenuButton(true); })},
      {IMG_BUTTON_NETWORK, RGBA_BYTES, Wordless([] { return MakeNetworkButton(false); })},
      {IMG_BUTTON_NETWORK_SELECT, RGBA_BYTES, Wordless([] { return MakeNetworkButton(true); })},
      {IMG_BUTTON_SMALL, RGBA_BYTES, Wordless(MakeSmallButton)},
      {IMG_TITLE, RGBA_BYTES,
       [&fonts](const PictureWords& words) { return MakeTitleBanner(fonts, words(Text::PictureResultsTitle)); }},
      {IMG_BACKGROUND_MENU, RGB_BYTES,
       [&fonts](const PictureWords& words) { return MakeMenuBackground(fonts, words(Text::PictureMenuTagline)); }},
      {IMG_DESK1, RGB_BYTES, Wordless(MakeSpareDesk)},
      {IMG_DESK2, RGB_BYTES, Wordless([&fonts] { return MakeMatchDesk(fonts); })},
      {IMG_PANEL_LARGE, RGBA_BYTES, Wordless(MakeLargePanel)},
      {IMG_PANEL_MENU, RGBA_BYTES, Wordless(MakeMenuPanel)},
      {IMG_BACKGROUND_PLAY, RGB_BYTES, Wordless([&fonts] { return MakePlayBackground(fonts); })},
      {IMG_TANK_RED, RGBA_BYTES, Wordless([] { return MakeTank(TankTeam::Red); })},
      {IMG_TANK_BLUE, RGBA_BYTES, Wordless([] { return MakeTank(TankTeam::Blue); })},
      {IMG_PROFILE_LIST, RGBA_BYTES, Wordless(MakeProfileListFace)},
      {IMG_STAR, RGBA_BYTES, Wordless(MakeStar)},
  };
  // The pictures in AvatarKind order, the ring in frame order.
  for (int index = 0; index < AVATAR_IMAGE_COUNT; ++index) {
    arts.push_back({ImageId(IMG_AVATAR_FIRST + index), RGBA_BYTES, avatar(index)});
  }
  for (int frame = 0; frame < RING_FRAME_COUNT; ++frame) {
    arts.push_back({ImageId(IMG_RING_FIRST + frame), RGBA_BYTES, ring(frame), HiddenColour::AsPainted});
  }
  return arts;
}

std::vector<float> (*const EFFECT_MAKERS[])() = {
    MakeSwishIn,    MakeMouseOver,  MakeMouseDown, MakeSwishLock,        // SFX_SWISH_IN to SFX_SWISH_LOCK
    MakeSwishOut,   MakeCannonShot, MakeExplosion, MakeMatchOverFanfare,  // SFX_SWISH_OUT to SFX_MATCH_OVER
};
static_assert(std::size(EFFECT_MAKERS) == EFFECT_COUNT);

std::vector<float> (*const MUSIC_MAKERS[])() = {MakeTitleMusic, MakeBackgroundMusic};  // by MusicTrack
static_assert(std::size(MUSIC_MAKERS) == std::size(MUSIC_FILES));

const PictureArt* FindArt(const std::vector<PictureArt>& arts, ImageId image) {
  for (const PictureArt& art : arts) {
    if (art.image == image) return &art;
  }
  return nullptr;
}

bool WritePicture(const std::filesystem::path& root, const std::string& file, bool runLength, const PictureArt& art,
                  Image image) {
  const std::filesystem::path path = root / file;
  std::filesystem::create_directories(path.parent_path());
  if (art.bytesPerPixel == RGBA_BYTES && art.hidden == HiddenColour::NearestVisible) BleedColourIntoTransparent(image);
  const TgaCompression compression = runLength ? TgaCompression::RunLength : TgaCompression::None;
  if (SaveTga(image, path.string(), art.bytesPerPixel, compression)) return true;
  std::fprintf(stderr, "datagen: cannot write %s\n", path.string().c_str());
  return false;
}

// One file, or one for each language when its path has a place for the language; a picture that asks for words must
// have that place, and one that has it must ask, or a language would show another's words.
bool WritePictures(const std::filesystem::path& root, const PictureFile& file, const PictureArt& art) {
  bool ok = true;
  for (int language = 0; language < (HasWords(file) ? TEXT_LANGUAGE_COUNT : 1); ++language) {
    const PictureWords words(language);
    Image image = art.make(words);
    if (words.Asked() != HasWords(file)) {
      std::fprintf(stderr, "datagen: %s %s\n", file.path,
                   words.Asked() ? "has words, so its path needs {language}" : "has no words, so it needs no {language}");
      return false;
    }
    ok = WritePicture(root, PictureFilePath(file, TEXT_LANGUAGE_CODES[language]), file.runLength, art, std::move(image)) && ok;
  }
  return ok;
}

bool WriteSound(const std::filesystem::path& root, const char* file, std::vector<float> (*make)()) {
  const std::filesystem::path path = root / file;
  std::filesystem::create_directories(path.parent_path());
  if (WriteBinaryFile(path.string(), BuildWavFile(make(), SAMPLE_RATE))) return true;
  std::fprintf(stderr, "datagen: cannot write %s\n", path.string().c_str());
  return false;
}

constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};
// Windows picks from these for its title bar, taskbar and Explorer views.
constexpr int WINDOWS_ICON_SIZES[] = {16, 24, 32, 48, 256};
// What the Linux window hands the window manager, which scales it for its title bar and task switcher.
constexpr int WINDOW_ICON_SIZE = 64;

// In the layout of the desktop's icon theme: <size>x<size>/apps/durnavel.png; beside those durnavel.ico for the
// Windows executable and window_icon.inc for the Linux one.
bool WriteIcons(const std::filesystem::path& root) {
  bool ok = true;
  std::vector<IconPicture> windowsIcons;
  IconPicture windowIcon;
  for (const int size : ICON_SIZES) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path path = root / square / "apps" / "durnavel.png";
    std::filesystem::create_directories(path.parent_path());
    IconPicture picture{size, ToRgbaBytes(MakeIcon(size))};
    if (!WritePng(path.string(), picture.pixels, size, size)) {
      std::fprintf(stderr, "datagen: cannot write %s\n", path.string().c_str());
      ok = false;
    }
    if (std::find(std::begin(WINDOWS_ICON_SIZES), std::end(WINDOWS_ICON_SIZES), size) != std::end(WINDOWS_ICON_SIZES)) {
      windowsIcons.push_back(picture);
    }
    if (size == WINDOW_ICON_SIZE) windowIcon = picture;
  }
  const std::string initialiser = BuildPixelInitialiser(windowIcon);
  const std::vector<uint8_t> initialiserBytes(initialiser.begin(), initialiser.end());
  for (const auto& [name, bytes] : {std::pair{"durnavel.ico", BuildIcoFile(windowsIcons)},
                                    std::pair{"window_icon.inc", initialiserBytes}}) {
    if (!WriteBinaryFile((root / name).string(), bytes)) {
      std::fprintf(stderr, "datagen: cannot write %s\n", (root / name).string().c_str());
      ok = false;
    }
  }
  return ok;
}

bool WriteAll(const std::filesystem::path& root) {
  FontLibrary library;
  const TypeFace sans(library, SANS_PATH);
  const TypeFace bold(library, SANS_BOLD_PATH);
  const TypeFace emoji(library, EMOJI_PATH);
  if (!sans.ok() || !bold.ok() || !emoji.ok()) {
    std::fprintf(stderr, "datagen: cannot open the DejaVu Sans or Noto Color Emoji fonts\n");
    return false;
  }
  const ArtFonts fonts{sans, bold, emoji};
  const std::vector<PictureArt> arts = PictureArts(fonts);
  bool ok = true;
  for (const PictureFile& file : PICTURE_FILES) {
    const PictureArt* art = FindArt(arts, file.image);
    if (art == nullptr) {
      std::fprintf(stderr, "datagen: no art for %s\n", file.path);
      ok = false;
      continue;
    }
    ok = WritePictures(root, file, *art) && ok;
  }
  for (int32_t effect = 0; effect < EFFECT_COUNT; ++effect) {
    ok = WriteSound(root, EFFECT_FILES[effect], EFFECT_MAKERS[effect]) && ok;
  }
  for (size_t track = 0; track < std::size(MUSIC_FILES); ++track) {
    ok = WriteSound(root, MUSIC_FILES[track].path, MUSIC_MAKERS[track]) && ok;
  }
  return WriteEmptyProfileFileIfMissing(root) && ok;
}

}  // namespace
}  // namespace datagen

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: durnavel_datagen <data folder> <icon folder>\n");
    return 2;
  }
  const bool data = datagen::WriteAll(argv[1]);
  const bool icons = datagen::WriteIcons(argv[2]);
  return data && icons ? 0 : 1;
}
