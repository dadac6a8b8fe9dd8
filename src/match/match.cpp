// The match object and its enter and leave steps: the loading frame, the new map, the forts and the tanks.
#include "match/match.h"

#include "app/frame_clock.h"
#include "app/random.h"
#include "app/shell.h"
#include "audio/sound_player.h"
#include "match/changed_cells.h"
#include "match/match_view.h"
#include "match/terrain_fill.h"
#include "match/terrain_map.h"
#include "match/view_texture.h"
#include "platform/services.h"
#include "platform/win32.h"
#include "profiles/profile_store.h"
#include "text/language.h"
#include "ui/backdrop.h"

Match gMatch;

namespace {
constexpr int32_t TANK_WIDTH = 40;
constexpr int32_t STEP_UNITS = 10;    // screen units a tank covers per action step
constexpr float DIG_TIME_PER_FACE = 200;  // ms to dig one full face of fresh earth

void ReleaseMap(Match& match) {
  FreeTerrain(match.cells);
  match.cells = nullptr;
  match.mapCols = 0;
  match.mapRows = 0;
}

// Shots of an abandoned match would otherwise fly on in a map that may now have another size.
void DropShots(Match& match) {
  match.projectiles.flying.Clear();
  match.projectiles.inView[0].Clear();
  match.projectiles.inView[1].Clear();
  match.tanks[0].shotsInFlight = 0;
  match.tanks[1].shotsInFlight = 0;
}

void ComputeSizes(Match& match) {
  const int32_t cellSize = match.cellSize;
  match.mapCols = match.viewsAcross * MATCH_VIEW_WIDTH / cellSize;
  match.mapRows = match.viewsDown * MATCH_VIEW_HEIGHT / cellSize;
  match.tankSize = TANK_WIDTH / cellSize;
  match.viewCols = MATCH_VIEW_WIDTH / cellSize;
  match.viewRows = MATCH_VIEW_HEIGHT / cellSize;
  match.step = STEP_UNITS / cellSize;
  match.digTimePerCell = DIG_TIME_PER_FACE * (1.0f / static_cast<float>(match.tankSize * match.step));
  match.digEnergyPerCell = static_cast<float>(cellSize) / static_cast<float>(match.step);
}

void ReportNoMemory(Match& match) {
  match.mapCols = 0;
  match.mapRows = 0;
  GameMessageBox(nullptr, Tr(Text::BoxNoMemory), Tr(Text::BoxErrorCaption), MB_ICONERROR);
  RequestQuit();
}

void PlaceForts(Match& match) {
  Fort& red = match.forts[0];
  Fort& blue = match.forts[1];
  red.team = 0;
  blue.team = 1;
  PlaceFort(red, match.tanks[0], nullptr);
  PlaceFort(blue, match.tanks[1], &red);
  RespawnAtFort(red);
  RespawnAtFort(blue);
}

void PrepareTanks(Match& match) {
  Tank& red = match.tanks[0];
  Tank& blue = match.tanks[1];
  red.exploding = false;
  blue.exploding = false;
  BindTankProfile(red, gProfileStore.players[0]);
  BindTankProfile(blue, gProfileStore.players[1]);
  SetTankEnemy(red, blue);
  SetTankEnemy(blue, red);
}
}  // namespace

Match::Match() {
  ResetProfile(result.winner);
  ConstructTank(tanks[0]);
  ConstructTank(tanks[1]);
}

Match::~Match() {
  ReleaseMap(*this);
  ReleaseTank(tanks[0]);
  ReleaseTank(tanks[1]);
}

bool EnterMatch() {
  Match& match = gMatch;
  DrawLoadingFrame();
  ReleaseMap(match);
  DropShots(match);
  match.roundTimer = ROUND_PAUSE_MS;
  match.paused = false;
  ComputeSizes(match);
  match.cells = AllocateTerrain(match.mapCols, match.mapRows);
  if (match.cells == nullptr) {
    ReportNoMemory(match);
    return true;
  }
  // The frame's start, not its length: at the tick counter's steps the length is 0 on most frames, and every match
  // of a cell size would be played on the same earth and rock.
  SeedRandom(MatchSeedTick());
  FillTerrain(match, FillChunks(match));
  GrowRockBands(match);
  PlaceForts(match);
  NoteCellsChanged(0, 0, match.mapCols - 1, match.mapRows - 1);
  PrepareTanks(match);
  match.wins[0] = 0;
  match.wins[1] = 0;
  match.fireLatch[0] = false;
  match.fireLatch[1] = false;
  StopMusic(MUSIC_TITLE);
  return true;
}

void ReleaseFinishedMatch() {
  ReleaseMap(gMatch);
  DropShots(gMatch);
  DeleteViewTextures();
}

uint32_t MatchSeedTick() { return gMatch.stepped ? gMatch.stepSeed : gFrameClock.frameStart; }

bool LeaveMatch() {
  StopMusic(MUSIC_BACKGROUND);
  return true;
}
