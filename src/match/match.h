// The match scene's object: two tanks, two forts, the shots, the terrain and the settings the next match is built from.
#pragma once

#include <cstdint>

#include "match/cell.h"
#include "match/fort.h"
#include "match/projectile.h"
#include "match/tank.h"

// How long a round's end is shown before the next round starts, and the pause a new match starts with.
constexpr int32_t ROUND_PAUSE_MS = 2500;

// One array of mapRows cells per column: cells[x][y].
using TerrainMap = Cell**;

// The most round wins a match can be played to.
constexpr int32_t MAX_WINS_NEEDED = 10;

struct Match {
  Match();   // constructs both tanks
  ~Match();  // frees the map and the tanks' quadrics at exit

  Tank tanks[2];  // [0] red, left view; [1] blue, right view
  Fort forts[2];
  ProjectileSystem projectiles;
  TerrainMap cells = nullptr;
  int32_t wins[2] = {0, 0};
  int32_t step = 0;
  int32_t noiseTimer[2] = {0, 0};
  int32_t cellSize = 5;
  int32_t viewsAcross = 8;
  int32_t viewsDown = 8;
  int32_t mapCols = 0;
  int32_t mapRows = 0;
  int32_t tankSize = 0;
  int32_t viewCols = 0;
  int32_t viewRows = 0;
  int32_t winsNeeded = 3;
  int32_t roundTimer = ROUND_PAUSE_MS;
  bool destructibleForts = true;
  float digTimePerCell = 0;
  float digEnergyPerCell = 0;
};

extern Match gMatch;

// The match module as the program starts: a newly constructed match (start settings, no map, and the timers that run on
// from match to match at their start values), the shot spin, the textured view path, no view textures and no failing
// map allocation. For tests: the game itself never goes back.
void ResetMatchModule();

// Builds a new map from the settings and places the forts and tanks. A map that cannot be allocated is reported, the
// program is asked to quit, and the match is left without a map (cells null, mapCols and mapRows 0).
bool EnterMatch();
void UpdateMatch();
void RenderMatch();
bool LeaveMatch();
