// Draws a tank around the current origin: its turned picture while alive, the growing rings while it explodes.
#include "gfx/colour.h"
#include "gfx/image_bank.h"
#include "match/cell.h"
#include "match/tank.h"

namespace {
constexpr int32_t HALF_TANK_UNITS = 20;
constexpr int32_t RING_COUNT = 15;
constexpr int32_t RING_FRAMES = 7;  // from this frame on nothing is drawn
constexpr int32_t RING_GROWTH = 6;  // units per frame
constexpr int32_t RING_WIDTH = 3;
constexpr int32_t RING_SLICES = 20;

// Degrees from +x towards +y (clockwise on the y-down screen); the pictures face left unturned.
float Heading(int32_t direction) {
  switch (direction) {
    case DIR_UP: return 90;
    case DIR_UP_RIGHT: return 135;
    case DIR_RIGHT: return -180;
    case DIR_DOWN_RIGHT: return -135;
    case DIR_DOWN: return -90;
    case DIR_DOWN_LEFT: return -45;
    case DIR_UP_LEFT: return 45;
    default: return 0;
  }
}

void DrawRings(const Tank& tank) {
  glDisable(GL_TEXTURE_2D);
  for (int32_t k = RING_COUNT; k >= 1; --k) {
    SetColour({220, static_cast<uint8_t>(10 * k + 70), 0});  // outer rings yellower
    if (tank.explosionFrame < RING_FRAMES && tank.quadric != nullptr) {
      const double inner = k + RING_GROWTH * tank.explosionFrame;
      gluDisk(tank.quadric, inner, inner + RING_WIDTH, RING_SLICES, 1);
    }
  }
  glEnable(GL_TEXTURE_2D);
}
}  // namespace

void DrawTank(const Tank& tank) {
  if (tank.exploding) {
    DrawRings(tank);
    return;
  }
  glRotatef(Heading(tank.direction), 0, 0, 1);
  glEnable(GL_BLEND);
  DrawImageQuad(ImageTexture(tank.team == 0 ? IMG_TANK_RED : IMG_TANK_BLUE), -HALF_TANK_UNITS, -HALF_TANK_UNITS,
                HALF_TANK_UNITS, HALF_TANK_UNITS);
  glDisable(GL_BLEND);
}
