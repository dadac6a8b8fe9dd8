// Writes all pictures and sounds of the game, and an empty profile file when none exists, under the data folder, and
// the desktop icons under the icon folder given on the command line.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art.h"
#include "audio.h"
#include "font_sheet.h"
#include "fonts.h"
#include "image.h"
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

struct PictureFile {
  const char* path;
  int bytesPerPixel;
  TgaCompression compression;
  std::function<Image()> make;
  HiddenColour hidden = HiddenColour::NearestVisible;
};

struct SoundFile {
  const char* path;
  std::vector<float> (*make)();
};

std::vector<PictureFile> Pictures(const ArtFonts& fonts) {
  using C = TgaCompression;
  auto avatar = [&fonts](AvatarKind kind) { return [&fonts, kind] { return MakeAvatar(fonts, kind); }; };
  auto ring = [](int frame) { return [frame] { return MakeRingFrame(frame); }; };
  return {
      {"Image/FontARLE.tga", RGBA_BYTES, C::RunLength, [&fonts] { return MakeFontSheet(fonts.bold); }},
      {"Image/Button256x60ARLE.tga", RGBA_BYTES, C::RunLength, [] { return MakeMenuButton(false); }},
      {"Image/ButtonSelect256x60ARLE.tga", RGBA_BYTES, C::RunLength, [] { return MakeMenuButton(true); }},
      {"Image/ButtonD170x90x24ARLE.tga", RGBA_BYTES, C::RunLength, MakeSmallButton},
      {"Image/Nadpis250x45x24ARLE.tga", RGBA_BYTES, C::RunLength, [&fonts] { return MakeTitleBanner(fonts); }},
      {"Image/Diablo24ARLE.tga", RGBA_BYTES, C::RunLength, avatar(AvatarKind::Devil)},
      {"Image/Dragon24ARLE.tga", RGBA_BYTES, C::RunLength, avatar(AvatarKind::Dragon)},
      {"Image/Holka24ARLE.tga", RGBA_BYTES, C::RunLength, avatar(AvatarKind::Girl)},
      {"Image/Predator24ARLE.tga", RGBA_BYTES, C::RunLength, avatar(AvatarKind::Hunter)},
      {"Image/Skelet24ARLE.tga", RGBA_BYTES, C::RunLength, avatar(AvatarKind::Skeleton)},
      {"Image/Tiger24ARLE.tga", RGBA_BYTES, C::RunLength, avatar(AvatarKind::Tiger)},
      {"Image/Vlk24ARLE.tga", RGBA_BYTES, C::RunLength, avatar(AvatarKind::Wolf)},
      {"Image/Robocop24ARLE.tga", RGBA_BYTES, C::RunLength, avatar(AvatarKind::RobotCop)},
      {"Image/Selma24ARLE.tga", RGBA_BYTES, C::RunLength, avatar(AvatarKind::Woman)},
      {"Image/PozadieO24RLE.tga", RGB_BYTES, C::RunLength, [&fonts] { return MakeMenuBackground(fonts); }},
      {"Image/Desk1c24RLE.tga", RGB_BYTES, C::RunLength, MakeSpareDesk},
      {"Image/Desk2c24RLE.tga", RGB_BYTES, C::RunLength, [&fonts] { return MakeMatchDesk(fonts); }},
      {"Image/Lista364x321x24ARLE.tga", RGBA_BYTES, C::RunLength, MakeLargePanel},
      {"Image/Ponuka240x333x24ARLE.tga", RGBA_BYTES, C::RunLength, MakeMenuPanel},
      {"Image/PozadieB24RLE.tga", RGB_BYTES, C::RunLength, [&fonts] { return MakePlayBackground(fonts); }},
      {"Image/RedTank60x60RLE.tga", RGBA_BYTES, C::RunLength, [] { return MakeTank(TankTeam::Red); }},
      {"Image/BlueTank60x60RLE.tga", RGBA_BYTES, C::RunLength, [] { return MakeTank(TankTeam::Blue); }},
      {"Image/ListaProfARLE.tga", RGBA_BYTES, C::RunLength, MakeProfileListFace},
      {"Image/Kruzok/1.tga", RGBA_BYTES, C::None, ring(0), HiddenColour::AsPainted},
      {"Image/Kruzok/2.tga", RGBA_BYTES, C::None, ring(1), HiddenColour::AsPainted},
      {"Image/Kruzok/3.tga", RGBA_BYTES, C::None, ring(2), HiddenColour::AsPainted},
      {"Image/Kruzok/4.tga", RGBA_BYTES, C::None, ring(3), HiddenColour::AsPainted},
      {"Image/Kruzok/5.tga", RGBA_BYTES, C::None, ring(4), HiddenColour::AsPainted},
      {"Image/Kruzok/6.tga", RGBA_BYTES, C::None, ring(5), HiddenColour::AsPainted},
      {"Image/Kruzok/7.tga", RGBA_BYTES, C::None, ring(6), HiddenColour::AsPainted},
      {"Image/Star.tga", RGBA_BYTES, C::None, MakeStar},
  };
}

const std::vector<SoundFile> SOUNDS = {
    {"Sound/swishin.wav", MakeSwishIn},         {"Sound/mouseover.wav", MakeMouseOver},
    {"Sound/mousedown.wav", MakeMouseDown},     {"Sound/swishlock.wav", MakeSwishLock},
    {"Sound/swishout.wav", MakeSwishOut},       {"Sound/shot/blastcan.wav", MakeCannonShot},
    {"Sound/shot/explo4.wav", MakeExplosion},   {"Sound/shot/tnsfir00.wav", MakeMatchOverFanfare},
    {"Sound/title.wav", MakeTitleMusic},        {"Sound/pozadie.wav", MakeBackgroundMusic},
};

constexpr int ICON_SIZES[] = {48, 64, 128, 256};

// In the layout of the desktop's icon theme: <size>x<size>/apps/durnavel.png.
bool WriteIcons(const std::filesystem::path& root) {
  bool ok = true;
  for (const int size : ICON_SIZES) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path path = root / square / "apps" / "durnavel.png";
    std::filesystem::create_directories(path.parent_path());
    if (!WritePng(path.string(), ToRgbaBytes(MakeIcon(size)), size, size)) {
      std::fprintf(stderr, "datagen: cannot write %s\n", path.string().c_str());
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
  bool ok = true;
  for (const PictureFile& picture : Pictures(fonts)) {
    const std::filesystem::path path = root / picture.path;
    std::filesystem::create_directories(path.parent_path());
    Image image = picture.make();
    if (picture.bytesPerPixel == RGBA_BYTES && picture.hidden == HiddenColour::NearestVisible) {
      BleedColourIntoTransparent(image);
    }
    if (!SaveTga(image, path.string(), picture.bytesPerPixel, picture.compression)) {
      std::fprintf(stderr, "datagen: cannot write %s\n", path.string().c_str());
      ok = false;
    }
  }
  for (const SoundFile& sound : SOUNDS) {
    const std::filesystem::path path = root / sound.path;
    std::filesystem::create_directories(path.parent_path());
    if (!WriteBinaryFile(path.string(), BuildWavFile(sound.make(), SAMPLE_RATE))) {
      std::fprintf(stderr, "datagen: cannot write %s\n", path.string().c_str());
      ok = false;
    }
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
