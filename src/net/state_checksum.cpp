// FNV-1a over the match's deciding fields; the map enters through the cells written since the last checksum only.
#include "net/state_checksum.h"

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cstdio>

#include "app/random.h"
#include "match/changed_cells.h"
#include "match/match.h"

namespace {
// Reduces the match to one 64-bit number that two machines can compare. StateChecksum first folds
// newly written cells into gCellHash, then hashes that together with the random state, tanks,
// forts, shots and counters. Since gCellHash carries over between calls, ResetStateChecksum must
// run before a match, and both machines must then take checksums at the same steps.
constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;

uint64_t gCellHash = FNV_OFFSET;

struct Fnv {
  uint64_t hash = FNV_OFFSET;
  // Folds a whole 64-bit value at once, and the result depends on the order of calls. The product
  // wraps, as unsigned arithmetic defines.
  void Fold(uint64_t value) { hash = (hash ^ value) * FNV_PRIME; }
  // Hashes the exact bits, so even the smallest rounding difference between machines shows.
  void Fold(float value) { Fold(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
  void Fold(int32_t value) { Fold(static_cast<uint64_t>(static_cast<uint32_t>(value))); }
  void Fold(bool value) { Fold(static_cast<uint64_t>(value)); }
};

// The box may still hold writes to a larger map of an earlier match.
void FoldChangedCells() {
  const CellBox box = TakeChangedCells(CHANGED_CELLS_CHECKSUM);
  const Match& match = gMatch;
  if (match.cells == nullptr) return;
  const int32_t left = std::max(box.left, 0);
  const int32_t top = std::max(box.top, 0);
  const int32_t right = std::min(box.right, match.mapCols - 1);
  const int32_t bottom = std::min(box.bottom, match.mapRows - 1);
  // Continues from the previous hash, so an earlier difference is carried on even when later boxes
  // do not cover that cell.
  Fnv fnv{gCellHash};
  for (int32_t x = left; x <= right; ++x) {
    for (int32_t y = top; y <= bottom; ++y) {
      const Cell& cell = match.cells[x][y];
      // Red 1, green 2, blue 3 and kind 4 fold as 0x04030201.
      fnv.Fold(static_cast<uint64_t>(cell.red | cell.green << 8 | cell.blue << 16 | cell.kind << 24));
    }
  }
  gCellHash = fnv.hash;
}

void FoldTank(Fnv& fnv, const Tank& tank) {
  for (const int32_t value : {tank.hp, tank.x, tank.y, tank.energy, tank.moveX, tank.moveY, tank.direction,
                              tank.shotsInFlight, tank.explosionFrame, tank.explosionTimer}) {
    fnv.Fold(value);
  }
  for (const float value : {tank.moveTimer, tank.digTimer, tank.fireTimer}) fnv.Fold(value);
  fnv.Fold(tank.exploding);
  fnv.Fold(tank.fire);
}
}  // namespace

void ResetStateChecksum() {
  gCellHash = FNV_OFFSET;
  // The result is dropped on purpose: writes from before the reset must not enter the new hash.
  TakeChangedCells(CHANGED_CELLS_CHECKSUM);
}

uint64_t StateChecksum() {
  FoldChangedCells();
  const Match& match = gMatch;
  Fnv fnv;
  fnv.Fold(gCellHash);
  fnv.Fold(static_cast<uint64_t>(RandomState()));
  for (const Tank& tank : match.tanks) FoldTank(fnv, tank);
  for (const Fort& fort : match.forts) {
    for (const int32_t value : {fort.x, fort.y, fort.hp, fort.rechargeTimer}) fnv.Fold(value);
  }
  const ProjectileQueue& flying = match.projectiles.flying;
  // The count goes in before the shots, so the values that follow cannot be mistaken for more or
  // fewer shots.
  fnv.Fold(flying.Count());
  for (int32_t index = 0; index < flying.Count(); ++index) {
    const Projectile& shot = flying.At(index);
    for (const int32_t value : {shot.x, shot.y, shot.damage, shot.direction, shot.team}) fnv.Fold(value);
  }
  for (const int32_t value : {match.projectiles.tickTimer, match.wins[0], match.wins[1], match.roundTimer}) {
    fnv.Fold(value);
  }
  fnv.Fold(match.fireLatch[0]);
  fnv.Fold(match.fireLatch[1]);
  return fnv.hash;
}

// Prints gCellHash as the last checksum left it and folds nothing, so a report does not disturb
// later checksums.
std::string DescribeMatchState() {
  const Match& match = gMatch;
  char line[256];
  std::string text;
  std::snprintf(line, sizeof line, "wins %d:%d, round timer %d, random state %08" PRIx32 ", cells %016" PRIx64 "\n",
                match.wins[0], match.wins[1], match.roundTimer, RandomState(), gCellHash);
  text += line;
  for (const Tank& tank : match.tanks) {
    std::snprintf(line, sizeof line, "tank %d: at %d,%d hp %d energy %d direction %d shots %d%s\n", tank.team, tank.x,
                  tank.y, tank.hp, tank.energy, tank.direction, tank.shotsInFlight, tank.exploding ? " exploding" : "");
    text += line;
  }
  for (const Fort& fort : match.forts) {
    std::snprintf(line, sizeof line, "fort %d: at %d,%d hp %d\n", fort.team, fort.x, fort.y, fort.hp);
    text += line;
  }
  std::snprintf(line, sizeof line, "shots flying %d\n", match.projectiles.flying.Count());
  text += line;
  return text;
}
