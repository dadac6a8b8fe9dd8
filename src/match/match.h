// The match scene's object: two tanks, two forts, the shots, the terrain and the settings the next match is built from.
#pragma once

#include <cstdint>

#include "match/cell.h"
#include "match/fort.h"
#include "match/projectile.h"
#include "match/tank.h"
#include "profiles/profile.h"

// How long a round's end is shown before the next round starts, and the pause a new match starts with.
constexpr int32_t ROUND_PAUSE_MS = 2500;
// The settings screen's wins-needed choice runs from 1 to this.
constexpr int32_t MAX_WINS_NEEDED = 10;
// The map details: cells of 1, 2, 5 or 10 screen units.
constexpr int32_t MATCH_CELL_SIZES[] = {1, 2, 5, 10};

// One array of mapRows cells per column: cells[x][y].
using TerrainMap = Cell**;

// How the last finished match ended, as the results screen shows it.
struct MatchResult {
  Profile winner;  // the winner's record as counted at the match's end
};

// Both seats' keys for one step of a stepped match: bit n of held[seat] is key slot n (KEY_UP .. KEY_FIRE) held down.
struct StepKeys {
  uint8_t held[2] = {0, 0};
};
constexpr uint8_t STEP_KEYS_MASK = 0x1F;
// Beside the keys: that seat pressed the pause key in this step. Either seat's press toggles the pause of the match on
// both machines at the same step.
constexpr uint8_t STEP_PAUSE_BIT = 0x20;
// Everything one seat's step carries.
constexpr uint8_t STEP_BITS_MASK = STEP_KEYS_MASK | STEP_PAUSE_BIT;

struct Match {
  Match();   // constructs both tanks
  ~Match();  // frees the map and the tanks' quadrics at exit

  Tank tanks[2];  // [0] red, left view; [1] blue, right view
  Fort forts[2];
  ProjectileSystem projectiles;
  TerrainMap cells = nullptr;
  int32_t wins[2] = {0, 0};
  int32_t step = 0;
  int32_t noiseTimer[2] = {0, 0};  // ms of static left in each view
  int32_t cellSize = 5;
  int32_t viewsAcross = 8;
  int32_t viewsDown = 8;
  int32_t mapCols = 0;
  int32_t mapRows = 0;
  int32_t tankSize = 0;
  int32_t viewCols = 0;
  int32_t viewRows = 0;
  int32_t winsNeeded = 3;
  int32_t roundTimer = ROUND_PAUSE_MS;  // ms of the round's end pause left
  bool destructibleForts = true;
  bool paused = false;  // match_pause.h
  float digTimePerCell = 0;
  float digEnergyPerCell = 0;
  // A stepped match is fed StepKeys by AdvanceMatchStep instead of reading the keyboard, runs no computer opponent of
  // its own (whoever feeds it turns a computer's decisions into keys), builds its map from stepSeed, and leaving it is
  // up to whoever feeds it. Its fire latches live here, as both machines of a network match must see the same ones.
  bool stepped = false;
  uint32_t stepSeed = 0;
  StepKeys stepKeys;
  bool fireLatch[2] = {false, false};
  // Seats whose profile copy goes back into the profile table at the match end; a network match keeps only its own.
  bool storeSeat[2] = {true, true};
  MatchResult result = {};
};

extern Match gMatch;

// Builds a new map from the settings and places the forts and tanks. A map that cannot be allocated is reported, the
// program is asked to quit, and the match is left without a map (cells null, mapCols and mapRows 0).
bool EnterMatch();
// The tick a new match's map and forts are seeded with: this frame's start, or the one a stepped match was given, so
// that two machines starting in different frames build the same map.
uint32_t MatchSeedTick();
bool LeaveMatch();
// Frees what only a match in play needs, the map, its shots and the views' textures, once its results are done with
// them; the next EnterMatch builds them again.
void ReleaseFinishedMatch();
