// The fixed 640 x 480 virtual screen that all 2-D drawing, widgets and the mouse position are measured on.
#pragma once

#include <cstdint>

constexpr int32_t VIRTUAL_SCREEN_WIDTH = 640;
constexpr int32_t VIRTUAL_SCREEN_HEIGHT = 480;
