// The one list of the game's data files: the generator writes each of them, the build knows them by it, the game and
// the tests read them from it. A new picture or sound is one row here, besides its id and its art (CONTRIBUTING.md).
//
// Paths are relative to the data folder and start with Image/ or Sound/. tools/datagen/CMakeLists.txt reads every such
// quoted path in this file as one of the generator's outputs, so each is written in quotes once, on one line.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "data/image_id.h"
#include "data/sound_id.h"

// The folder the game reads its data from, relative to its working directory.
constexpr const char* DATA_FOLDER = "Data/";

// A data file's path as the game opens it, under DATA_FOLDER.
inline std::string DataPath(const char* file) { return std::string(DATA_FOLDER) + file; }

struct PictureFile {
  ImageId image;
  const char* path;
  bool runLength;  // stored run-length encoded (TGA image type 10), otherwise raw (type 2)
};

// A picture with words in it is made once per language: its path holds this where the language's code goes
// ("Image/{language}/Nadpis.tga" is read as "Image/en/Nadpis.tga" by an English game).
constexpr std::string_view LANGUAGE_PLACEHOLDER = "{language}";

constexpr bool HasWords(const PictureFile& file) {
  return std::string_view(file.path).find(LANGUAGE_PLACEHOLDER) != std::string_view::npos;
}

// The file the picture is read from in the language with this code.
inline std::string PictureFilePath(const PictureFile& file, std::string_view languageCode) {
  std::string path = file.path;
  if (const size_t at = path.find(LANGUAGE_PLACEHOLDER); at != std::string::npos) {
    path.replace(at, LANGUAGE_PLACEHOLDER.size(), languageCode);
  }
  return path;
}

// In the order the game reads them; the first that fails stops the load.
constexpr PictureFile PICTURE_FILES[] = {
    {IMG_FONT, "Image/FontARLE.tga", true},
    {IMG_BUTTON, "Image/Button256x60ARLE.tga", true},
    {IMG_BUTTON_SELECT, "Image/ButtonSelect256x60ARLE.tga", true},
    {IMG_BUTTON_SMALL, "Image/ButtonD170x90x24ARLE.tga", true},
    {ImageId(IMG_AVATAR_FIRST + 0), "Image/Diablo24ARLE.tga", true},
    {ImageId(IMG_AVATAR_FIRST + 1), "Image/Dragon24ARLE.tga", true},
    {ImageId(IMG_AVATAR_FIRST + 2), "Image/Holka24ARLE.tga", true},
    {IMG_TITLE, "Image/{language}/Nadpis250x45x24ARLE.tga", true},
    {ImageId(IMG_AVATAR_FIRST + 3), "Image/Predator24ARLE.tga", true},
    {ImageId(IMG_AVATAR_FIRST + 4), "Image/Skelet24ARLE.tga", true},
    {ImageId(IMG_AVATAR_FIRST + 5), "Image/Tiger24ARLE.tga", true},
    {ImageId(IMG_AVATAR_FIRST + 6), "Image/Vlk24ARLE.tga", true},
    {ImageId(IMG_AVATAR_FIRST + 7), "Image/Robocop24ARLE.tga", true},
    {ImageId(IMG_AVATAR_FIRST + 8), "Image/Selma24ARLE.tga", true},
    {IMG_BACKGROUND_MENU, "Image/{language}/PozadieO24RLE.tga", true},
    {IMG_BACKGROUND_PLAY, "Image/PozadieB24RLE.tga", true},
    {IMG_DESK1, "Image/Desk1c24RLE.tga", true},
    {IMG_DESK2, "Image/Desk2c24RLE.tga", true},
    {IMG_PANEL_LARGE, "Image/Lista364x321x24ARLE.tga", true},
    {IMG_PANEL_MENU, "Image/Ponuka240x333x24ARLE.tga", true},
    {IMG_TANK_RED, "Image/RedTank60x60RLE.tga", true},
    {IMG_TANK_BLUE, "Image/BlueTank60x60RLE.tga", true},
    {IMG_PROFILE_LIST, "Image/ListaProfARLE.tga", true},
    {ImageId(IMG_RING_FIRST + 0), "Image/Kruzok/1.tga", false},
    {ImageId(IMG_RING_FIRST + 1), "Image/Kruzok/2.tga", false},
    {ImageId(IMG_RING_FIRST + 2), "Image/Kruzok/3.tga", false},
    {ImageId(IMG_RING_FIRST + 3), "Image/Kruzok/4.tga", false},
    {ImageId(IMG_RING_FIRST + 4), "Image/Kruzok/5.tga", false},
    {ImageId(IMG_RING_FIRST + 5), "Image/Kruzok/6.tga", false},
    {ImageId(IMG_RING_FIRST + 6), "Image/Kruzok/7.tga", false},
    {IMG_STAR, "Image/Star.tga", false},
    {IMG_BUTTON_NETWORK, "Image/ButtonNetwork256x60ARLE.tga", true},
    {IMG_BUTTON_NETWORK_SELECT, "Image/ButtonNetworkSelect256x60ARLE.tga", true},
};
static_assert(std::size(PICTURE_FILES) == FILE_IMAGE_COUNT, "every image below IMG_SNAPSHOT comes from one file");

// The file an image is loaded from, its language placeholder left in; null for one that comes from no file.
constexpr const char* PicturePath(ImageId image) {
  for (const PictureFile& file : PICTURE_FILES) {
    if (file.image == image) return file.path;
  }
  return nullptr;
}

// By SoundEffect.
constexpr const char* EFFECT_FILES[] = {
    "Sound/swishin.wav",        // SFX_SWISH_IN
    "Sound/mouseover.wav",      // SFX_MOUSE_OVER
    "Sound/mousedown.wav",      // SFX_MOUSE_DOWN
    "Sound/swishlock.wav",      // SFX_SWISH_LOCK
    "Sound/swishout.wav",       // SFX_SWISH_OUT
    "Sound/shot/blastcan.wav",  // SFX_FIRE
    "Sound/shot/explo4.wav",    // SFX_EXPLOSION
    "Sound/shot/tnsfir00.wav",  // SFX_MATCH_OVER
};
constexpr int32_t EFFECT_COUNT = static_cast<int32_t>(std::size(EFFECT_FILES));

struct MusicFile {
  const char* path;
  uint32_t loopLength;  // ms: the player restarts the track after this long, and the recording lasts exactly this
};

// By MusicTrack.
constexpr MusicFile MUSIC_FILES[] = {
    {"Sound/title.wav", 144000},   // MUSIC_TITLE
    {"Sound/pozadie.wav", 41000},  // MUSIC_BACKGROUND
};
