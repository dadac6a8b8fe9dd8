// A fresh match for each test: settings, frame clock, two human profiles on distinct keys, and helpers to shape the map.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "match/changed_cells.h"
#include "match/match.h"
#include "profiles/profile.h"
#include "profiles/profile_store.h"

namespace match_fixture {

// Red drives with the arrow keys and fires with space; blue with W, S, A, D and Q.
constexpr int32_t RED_KEYS[KEY_SLOT_COUNT] = {0x26, 0x28, 0x25, 0x27, 0x20};
constexpr int32_t BLUE_KEYS[KEY_SLOT_COUNT] = {'W', 'S', 'A', 'D', 'Q'};

inline void BindHuman(Profile& profile, const int32_t keys[KEY_SLOT_COUNT]) {
  profile = Profile{};
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) profile.keys[slot] = keys[slot];
  profile.avatar = AVATAR_NONE;
}

// Builds a match as the scene manager would, in a frame of the given length starting at the given tick.
inline void StartMatch(int32_t cellSize, uint32_t frameDelta = 16, uint32_t frameStart = 100000) {
  BindHuman(gProfileStore.players[0], RED_KEYS);
  BindHuman(gProfileStore.players[1], BLUE_KEYS);
  ResetInput();
  gMatch.cellSize = cellSize;
  gMatch.destructibleForts = true;
  gFrameClock.frameDelta = frameDelta;
  gFrameClock.frameStart = frameStart;
  EnterMatch();
}

inline void SetKind(int32_t x, int32_t y, uint8_t kind) {
  gMatch.cells[x][y] = Cell{0, 0, 0, kind};
  NoteCellChanged(gMatch.cells[x][y]);
}

// Every cell with left <= x < right and top <= y < bottom.
inline void SetKind(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t kind) {
  for (int32_t x = left; x < right; ++x) {
    for (int32_t y = top; y < bottom; ++y) SetKind(x, y, kind);
  }
}

// The whole play area (inside the rock border) becomes one kind, so tests start from a map they know.
inline void SetPlayArea(uint8_t kind) {
  SetKind(gMatch.viewCols / 2, gMatch.viewRows / 2, gMatch.mapCols - gMatch.viewCols / 2,
          gMatch.mapRows - gMatch.viewRows / 2, kind);
}

inline int32_t CountKind(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t kind) {
  int32_t count = 0;
  for (int32_t x = left; x < right; ++x) {
    for (int32_t y = top; y < bottom; ++y) count += gMatch.cells[x][y].kind == kind;
  }
  return count;
}

inline int32_t CountKindEverywhere(uint8_t kind) { return CountKind(0, 0, gMatch.mapCols, gMatch.mapRows, kind); }

inline void PlaceTank(Tank& tank, int32_t x, int32_t y) {
  tank.x = x;
  tank.y = y;
}

// Opens one frame of the given length after the previous one.
inline void AdvanceClock(uint32_t delta) {
  gFrameClock.frameDelta = delta;
  gFrameClock.frameStart += delta;
}

inline void PressKey(int32_t code) { gInputState.keyDown[code] = true; }

// What the window procedure does on a release: the flag and the latch both clear.
inline void ReleaseKey(int32_t code) {
  gInputState.keyDown[code] = false;
  gInputState.keyLatch[code] = false;
}

// FNV-1a over every cell, both tanks' place, points and shots in flight, and both forts' points: any change to a rule
// or to the order of random draws shows.
inline uint64_t MatchChecksum() {
  uint64_t hash = 14695981039346656037ull;
  const auto fold = [&hash](int64_t value) { hash = (hash ^ static_cast<uint64_t>(value)) * 1099511628211ull; };
  for (int32_t x = 0; x < gMatch.mapCols; ++x) {
    for (int32_t y = 0; y < gMatch.mapRows; ++y) {
      const Cell& c = gMatch.cells[x][y];
      fold(c.red | c.green << 8 | c.blue << 16 | c.kind << 24);
    }
  }
  for (const Tank& tank : gMatch.tanks) {
    for (const int64_t value : {tank.x, tank.y, tank.hp, tank.energy, tank.direction, tank.shotsInFlight}) fold(value);
  }
  for (const Fort& fort : gMatch.forts) fold(fort.hp);
  return hash;
}

// An all-open play area: tank 0 in its middle at (x0, y0), tank 1 two views to its right, out of the way.
class OpenField : public testing::Test {
 protected:
  void Open(int32_t cellSize) {
    StartMatch(cellSize);
    SetPlayArea(CELL_OPEN);
    x0 = gMatch.mapCols / 2;
    y0 = gMatch.mapRows / 2;
    PlaceTank(red(), x0, y0);
    PlaceTank(blue(), x0 + 2 * gMatch.viewCols, y0);
    gMatch.projectiles.tickTimer = 10;
  }
  void SetUp() override { Open(5); }

  static Tank& red() { return gMatch.tanks[0]; }
  static Tank& blue() { return gMatch.tanks[1]; }

  int32_t x0 = 0;
  int32_t y0 = 0;
};

}  // namespace match_fixture
