// Writes all pictures and sounds of the game, and an empty profile file when none exists, under the data folder given
// on the command line.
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
#include "profile_seed.h"
#include "wav_file.h"

namespace datagen {
namespace {

constexpr int kOpaque = 3;
constexpr int kWithAlpha = 4;

// What fully transparent pixels carry: the nearest visible colour (clean filtered edges), or the colour
// the picture itself chose for them.
enum class HiddenColour { kNearestVisible, kAsPainted };

struct PictureFile {
  const char* path;
  int bytesPerPixel;
  TgaCompression compression;
  std::function<Image()> make;
  HiddenColour hidden = HiddenColour::kNearestVisible;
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
      {"Image/FontARLE.tga", kWithAlpha, C::kRunLength, [&fonts] { return MakeFontSheet(fonts.bold); }},
      {"Image/Button256x60ARLE.tga", kWithAlpha, C::kRunLength, [] { return MakeMenuButton(false); }},
      {"Image/ButtonSelect256x60ARLE.tga", kWithAlpha, C::kRunLength, [] { return MakeMenuButton(true); }},
      {"Image/ButtonD170x90x24ARLE.tga", kWithAlpha, C::kRunLength, MakeSmallButton},
      {"Image/Nadpis250x45x24ARLE.tga", kWithAlpha, C::kRunLength, [&fonts] { return MakeTitleBanner(fonts); }},
      {"Image/Diablo24ARLE.tga", kWithAlpha, C::kRunLength, avatar(AvatarKind::kDevil)},
      {"Image/Dragon24ARLE.tga", kWithAlpha, C::kRunLength, avatar(AvatarKind::kDragon)},
      {"Image/Holka24ARLE.tga", kWithAlpha, C::kRunLength, avatar(AvatarKind::kGirl)},
      {"Image/Predator24ARLE.tga", kWithAlpha, C::kRunLength, avatar(AvatarKind::kHunter)},
      {"Image/Skelet24ARLE.tga", kWithAlpha, C::kRunLength, avatar(AvatarKind::kSkeleton)},
      {"Image/Tiger24ARLE.tga", kWithAlpha, C::kRunLength, avatar(AvatarKind::kTiger)},
      {"Image/Vlk24ARLE.tga", kWithAlpha, C::kRunLength, avatar(AvatarKind::kWolf)},
      {"Image/Robocop24ARLE.tga", kWithAlpha, C::kRunLength, avatar(AvatarKind::kRobotCop)},
      {"Image/Selma24ARLE.tga", kWithAlpha, C::kRunLength, avatar(AvatarKind::kWoman)},
      {"Image/PozadieO24RLE.tga", kOpaque, C::kRunLength, [&fonts] { return MakeMenuBackground(fonts); }},
      {"Image/Desk1c24RLE.tga", kOpaque, C::kRunLength, MakeSpareDesk},
      {"Image/Desk2c24RLE.tga", kOpaque, C::kRunLength, [&fonts] { return MakeMatchDesk(fonts); }},
      {"Image/Lista364x321x24ARLE.tga", kWithAlpha, C::kRunLength, MakeLargePanel},
      {"Image/Ponuka240x333x24ARLE.tga", kWithAlpha, C::kRunLength, MakeMenuPanel},
      {"Image/PozadieB24RLE.tga", kOpaque, C::kRunLength, [&fonts] { return MakePlayBackground(fonts); }},
      {"Image/RedTank60x60RLE.tga", kWithAlpha, C::kRunLength, [] { return MakeTank(TankTeam::kRed); }},
      {"Image/BlueTank60x60RLE.tga", kWithAlpha, C::kRunLength, [] { return MakeTank(TankTeam::kBlue); }},
      {"Image/ListaProfARLE.tga", kWithAlpha, C::kRunLength, MakeProfileListFace},
      {"Image/Kruzok/1.tga", kWithAlpha, C::kNone, ring(0), HiddenColour::kAsPainted},
      {"Image/Kruzok/2.tga", kWithAlpha, C::kNone, ring(1), HiddenColour::kAsPainted},
      {"Image/Kruzok/3.tga", kWithAlpha, C::kNone, ring(2), HiddenColour::kAsPainted},
      {"Image/Kruzok/4.tga", kWithAlpha, C::kNone, ring(3), HiddenColour::kAsPainted},
      {"Image/Kruzok/5.tga", kWithAlpha, C::kNone, ring(4), HiddenColour::kAsPainted},
      {"Image/Kruzok/6.tga", kWithAlpha, C::kNone, ring(5), HiddenColour::kAsPainted},
      {"Image/Kruzok/7.tga", kWithAlpha, C::kNone, ring(6), HiddenColour::kAsPainted},
      {"Image/Star.tga", kWithAlpha, C::kNone, MakeStar},
  };
}

const std::vector<SoundFile> kSounds = {
    {"Sound/swishin.wav", MakeSwishIn},         {"Sound/mouseover.wav", MakeMouseOver},
    {"Sound/mousedown.wav", MakeMouseDown},     {"Sound/swishlock.wav", MakeSwishLock},
    {"Sound/swishout.wav", MakeSwishOut},       {"Sound/shot/blastcan.wav", MakeCannonShot},
    {"Sound/shot/explo4.wav", MakeExplosion},   {"Sound/shot/tnsfir00.wav", MakeMatchOverFanfare},
    {"Sound/title.wav", MakeTitleMusic},        {"Sound/pozadie.wav", MakeBackgroundMusic},
};

bool WriteAll(const std::filesystem::path& root) {
  FontLibrary library;
  const TypeFace sans(library, kSansPath);
  const TypeFace bold(library, kSansBoldPath);
  const TypeFace emoji(library, kEmojiPath);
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
    if (picture.bytesPerPixel == kWithAlpha && picture.hidden == HiddenColour::kNearestVisible) {
      BleedColourIntoTransparent(image);
    }
    if (!SaveTga(image, path.string(), picture.bytesPerPixel, picture.compression)) {
      std::fprintf(stderr, "datagen: cannot write %s\n", path.string().c_str());
      ok = false;
    }
  }
  for (const SoundFile& sound : kSounds) {
    const std::filesystem::path path = root / sound.path;
    std::filesystem::create_directories(path.parent_path());
    if (!WriteBinaryFile(path.string(), BuildWavFile(sound.make(), kSampleRate))) {
      std::fprintf(stderr, "datagen: cannot write %s\n", path.string().c_str());
      ok = false;
    }
  }
  return WriteEmptyProfileFileIfMissing(root) && ok;
}

}  // namespace
}  // namespace datagen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: durnavel_datagen <data folder>\n");
    return 2;
  }
  return datagen::WriteAll(argv[1]) ? 0 : 1;
}
