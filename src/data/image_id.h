// The game's pictures by number: the files' images first, then the one the game fills itself.
#pragma once

#include <cstdint>

enum ImageId : int32_t {
  IMG_FONT = 0,
  IMG_BUTTON = 1,
  IMG_BUTTON_SELECT = 2,
  IMG_BUTTON_SMALL = 3,
  IMG_TITLE = 4,
  IMG_AVATAR_FIRST = 5,  // AVATAR_IMAGE_COUNT profile pictures, 5 to 13
  IMG_BACKGROUND_MENU = 14,
  IMG_DESK1 = 15,
  IMG_DESK2 = 16,
  IMG_PANEL_LARGE = 17,
  IMG_PANEL_MENU = 18,
  IMG_BACKGROUND_PLAY = 19,
  IMG_TANK_RED = 20,
  IMG_TANK_BLUE = 21,
  IMG_PROFILE_LIST = 22,
  IMG_RING_FIRST = 23,  // RING_FRAME_COUNT ring frames, 23 to 29
  IMG_STAR = 30,
  IMG_BUTTON_NETWORK = 31,
  IMG_BUTTON_NETWORK_SELECT = 32,
  IMG_SNAPSHOT = 33,
};

constexpr int32_t FILE_IMAGE_COUNT = IMG_SNAPSHOT;  // every image before the snapshot comes from a file
constexpr int32_t IMAGE_COUNT = IMG_SNAPSHOT + 1;
constexpr int32_t AVATAR_IMAGE_COUNT = IMG_BACKGROUND_MENU - IMG_AVATAR_FIRST;
constexpr int32_t RING_FRAME_COUNT = IMG_STAR - IMG_RING_FIRST;
