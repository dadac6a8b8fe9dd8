// Shots in flight: launching, the 10 ms tick that moves them and rebuilds the per-view copies, one shot's flight, its sprite.
#include "match/projectile.h"

#include "app/frame_clock.h"
#include "gfx/colour.h"
#include "gfx/image_bank.h"
#include "gfx/shape_lists.h"
#include "match/cell.h"
#include "match/crater.h"
#include "match/match.h"

float gShotSpin = SHOT_SPIN_AT_START;

namespace {
constexpr double CELLS_PER_MS = 0.08;  // times Match.step
constexpr float SPIN_PER_SPRITE = 0.5f;
constexpr float FULL_TURN = 360;
constexpr Colour SHOT_GLOW = {220, 150, 0};  // the star under the turning one
constexpr Colour SHOT_STAR = {200, 250, 60};

void MoveOneCell(Projectile& shot) {
  switch (shot.direction) {
    case DIR_UP: shot.y -= 1; break;
    case DIR_DOWN: shot.y += 1; break;
    case DIR_RIGHT: shot.x += 1; break;
    case DIR_LEFT: shot.x -= 1; break;
    case DIR_UP_RIGHT: shot.x += 1; shot.y -= 1; break;
    case DIR_UP_LEFT: shot.x -= 1; shot.y -= 1; break;
    case DIR_DOWN_RIGHT: shot.x += 1; shot.y += 1; break;
    case DIR_DOWN_LEFT: shot.x -= 1; shot.y += 1; break;
    default: break;
  }
}

// False when the shot ends in its current cell.
bool FlyOn(const Projectile& shot) {
  Match& match = gMatch;
  if (HitTank(match.tanks[0], shot.x, shot.y, shot.damage, shot.team)) return false;
  if (HitTank(match.tanks[1], shot.x, shot.y, shot.damage, shot.team)) return false;
  switch (match.cells[shot.x][shot.y].kind) {
    case CELL_OPEN: return true;
    case CELL_FORT_RED: DamageFort(match.forts[0], shot.damage); return false;
    case CELL_FORT_BLUE: DamageFort(match.forts[1], shot.damage); return false;
    case CELL_DIRT: BlastCrater(shot.x, shot.y); return false;
    default: return false;
  }
}

void CountEnded(const Projectile& shot) {
  if (shot.team != 0 && shot.team != 1) return;
  int32_t& count = gMatch.tanks[shot.team].shotsInFlight;
  if (count > 0) count -= 1;
}

// Bounds included: a view shows its tank's centre plus half a view each way.
bool InView(const Tank& tank, const Projectile& shot) {
  const int32_t halfCols = gMatch.viewCols / 2;
  const int32_t halfRows = gMatch.viewRows / 2;
  return tank.x - halfCols <= shot.x && shot.x <= tank.x + halfCols && tank.y - halfRows <= shot.y &&
         shot.y <= tank.y + halfRows;
}

void CopyIntoViews(const Projectile& shot) {
  for (int32_t view = 0; view < 2; ++view) {
    if (InView(gMatch.tanks[view], shot)) gMatch.projectiles.inView[view].Push(shot);
  }
}
}  // namespace

bool LaunchProjectile(int32_t x, int32_t y, int32_t direction, int32_t team) {
  ProjectileQueue& flying = gMatch.projectiles.flying;
  if (flying.Count() >= MAX_SHOTS_IN_FLIGHT) return false;
  const int32_t before = flying.Count();
  flying.Push(Projectile{x, y, SHOT_DAMAGE, direction, team});
  return flying.Count() > before;
}

void UpdateProjectiles() {
  ProjectileSystem& system = gMatch.projectiles;
  if (system.flying.Count() == 0) return;
  system.tickTimer -= static_cast<int32_t>(gFrameClock.frameDelta);
  if (system.tickTimer > 0) return;
  system.tickTimer = SHOT_TICK_MS;
  const int32_t shots = system.flying.Count();
  system.inView[0].Clear();
  system.inView[1].Clear();
  for (int32_t i = 0; i < shots; ++i) {
    Projectile shot = system.flying.Pop();
    // At most one shot ends per tick; the ones behind it wait unmoved at the front for the next tick, and are drawn
    // where they wait so that they do not blink.
    if (!StepProjectile(shot)) {
      CountEnded(shot);
      for (int32_t waiting = 0; waiting < shots - i - 1; ++waiting) CopyIntoViews(system.flying.At(waiting));
      return;
    }
    system.flying.Push(shot);
    CopyIntoViews(shot);
  }
}

bool StepProjectile(Projectile& shot) {
  // From this frame's length, not the time since the last tick.
  const double cells = static_cast<double>(gFrameClock.frameDelta) * CELLS_PER_MS * gMatch.step;
  const int64_t steps = cells < 1 ? 1 : static_cast<int64_t>(cells);
  for (int64_t i = 0; i < steps; ++i) {
    MoveOneCell(shot);
    if (!FlyOn(shot)) return false;
  }
  return true;
}

void DrawProjectile() {
  glEnable(GL_BLEND);
  SetColour(SHOT_GLOW);
  glBindTexture(GL_TEXTURE_2D, ImageTexture(IMG_STAR));
  CallShapeList(LIST_QUAD_CENTRED_16);
  SetColour(SHOT_STAR);
  glRotatef(gShotSpin, 0, 0, 1);
  CallShapeList(LIST_QUAD_CENTRED_16);
  // Once per sprite drawn, so the stars turn faster the more shots are on the screen.
  gShotSpin += SPIN_PER_SPRITE;
  if (gShotSpin > FULL_TURN) gShotSpin = 0;
  glDisable(GL_BLEND);
}
