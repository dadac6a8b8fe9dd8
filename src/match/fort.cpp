// Forts: placing and carving them, putting their tanks back, recharging, and taking wall hits.
#include "match/fort.h"

#include "app/frame_clock.h"
#include "app/random.h"
#include "match/cell_paint.h"
#include "match/match.h"

namespace {
constexpr int32_t FORT_UNITS = 160;  // screen units of a fort's side, wall and gate inset
constexpr int32_t WALL_UNITS = 10;
constexpr int32_t GATE_INSET_UNITS = 50;
constexpr int32_t OWNER_ENERGY_GAIN = 50;
constexpr int32_t OWNER_HP_GAIN = 5;
constexpr int32_t INTRUDER_ENERGY_GAIN = 10;

// A centre keeps one fort size plus one view from every map edge.
int32_t DrawCentre(int32_t fortSize, int32_t viewCells, int32_t mapCells) {
  const int32_t margin = fortSize + viewCells;
  // The map must be larger than two margins, or the remainder has no valid range. With margin 84
  // and 416 columns, centres run from 84 to 331.
  return margin + DrawRandom() % (mapCells - 2 * margin);
}

// Both axes must be clear, so the two equal forts never share a column or row: at size 32, a
// difference of 32 is refused and 33 accepted.
bool FarEnoughFrom(const Fort& other, int32_t x, int32_t y, int32_t size) {
  return (x < other.x - size || x > other.x + size) && (y < other.y - size || y > other.y + size);
}

// The side walls are whole; top and bottom leave a gate in the middle. With cells of 5 units, s is
// 32 and g is 10, so columns 10 to 21 stay open.
bool IsWall(const Fort& fort, int32_t i, int32_t j) {
  const int32_t s = fort.size;
  const int32_t w = fort.wall;
  const int32_t g = fort.gateInset;
  if (i < w || i >= s - w) return true;
  return (j < w || j >= s - w) && (i < g || i >= s - g);
}

// Overwrites rock too, and notes no changed cells: EnterMatch notes the whole map after placing
// the forts.
void Carve(const Fort& fort) {
  const int32_t left = fort.x - fort.size / 2;
  const int32_t top = fort.y - fort.size / 2;
  LocalRandom random;
  for (int32_t i = 0; i < fort.size; ++i) {
    Cell* column = gMatch.cells[left + i];
    for (int32_t j = 0; j < fort.size; ++j) {
      Cell& cell = column[top + j];
      if (IsWall(fort, i, j)) {
        PaintFortWall(cell, fort.team, random);
      } else {
        PaintOpen(cell, random);
      }
    }
  }
}
}  // namespace

void PlaceFort(Fort& fort, Tank& owner, const Fort* other) {
  const int32_t cellSize = gMatch.cellSize;
  fort.size = FORT_UNITS / cellSize;
  fort.wall = WALL_UNITS / cellSize;
  fort.gateInset = GATE_INSET_UNITS / cellSize;
  // Both forts use the same seed, so blue's first candidate is red's own centre; FarEnoughFrom
  // refuses it and the loop draws again.
  SeedRandom(MatchSeedTick());
  int32_t x = 0;
  int32_t y = 0;
  do {
    x = DrawCentre(fort.size, gMatch.viewCols, gMatch.mapCols);
    y = DrawCentre(fort.size, gMatch.viewRows, gMatch.mapRows);
  } while (other != nullptr && !FarEnoughFrom(*other, x, y, fort.size));
  fort.tank = &owner;
  owner.team = fort.team;
  owner.fort = &fort;
  fort.topGate = {x, y - fort.size};
  fort.bottomGate = {x, y + fort.size};
  fort.x = x;
  fort.y = y;
  Carve(fort);
}

void RespawnAtFort(Fort& fort) {
  fort.hp = FORT_FULL_HP;
  fort.tank->x = fort.x;
  fort.tank->y = fort.y;
  ResetTank(*fort.tank);
}

void UpdateFort(Fort& fort, Tank& enemy) {
  fort.rechargeTimer -= static_cast<int32_t>(gFrameClock.frameDelta);
  if (fort.rechargeTimer > 0) return;
  // The overshoot is dropped: at 20 ms a frame the timer goes 30, 10, -10, so recharges come every
  // 60 ms.
  fort.rechargeTimer = FORT_RECHARGE_MS;
  Tank& owner = *fort.tank;
  if (!owner.exploding && TankInFort(fort)) {
    AddEnergy(owner, OWNER_ENERGY_GAIN);
    AddHp(owner, OWNER_HP_GAIN);
  }
  if (!enemy.exploding && PointInFort(fort, enemy.x, enemy.y)) AddEnergy(enemy, INTRUDER_ENERGY_GAIN);
}

void DamageFort(Fort& fort, int32_t amount) {
  // Indestructible forts keep full hp, so only the tank's state can end a round.
  if (gMatch.destructibleForts) fort.hp -= amount;
}

bool TankInFort(const Fort& fort) { return PointInFort(fort, fort.tank->x, fort.tank->y); }

// Both bounds excluded: a centre exactly half a fort from the middle is outside.
bool PointInFort(const Fort& fort, int32_t x, int32_t y) {
  const int32_t half = fort.size / 2;
  return fort.x - half < x && x < fort.x + half && fort.y - half < y && y < fort.y + half;
}
