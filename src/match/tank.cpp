// A tank's life: construction and reset, binding, the per-frame update with its request, firing and costs, and hits.
#include "match/tank.h"

#include <utility>

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "audio/sound_player.h"
#include "match/cell.h"
#include "match/match.h"
#include "match/tank_motion.h"
#include "profiles/profile.h"

namespace {
constexpr float ACTION_PERIOD_MS = 40;
constexpr float FIRE_COOLDOWN_MS = 150;
constexpr int32_t SHOT_ENERGY = 120;
constexpr int32_t TURN_ENERGY = 1;
constexpr int32_t EXPLOSION_FRAME_MS = 33;  // a frame advances once more than this has gathered

struct Offset {
  int32_t dx;
  int32_t dy;
};

// Where a shot leaves the tank: at the footprint's edge on the side the tank faces.
Offset Muzzle(int32_t direction, int32_t half) {
  switch (direction) {
    case DIR_DOWN: return {0, half - 1};
    case DIR_RIGHT: return {half - 1, 0};
    case DIR_LEFT: return {-half, 0};
    case DIR_UP_LEFT: return {1 - half, 1 - half};
    case DIR_UP_RIGHT: return {half - 1, 1 - half};
    case DIR_DOWN_LEFT: return {1 - half, half - 1};
    case DIR_DOWN_RIGHT: return {half - 2, half - 2};
    default: return {0, -half};
  }
}

void AdvanceExplosion(Tank& tank) {
  tank.explosionTimer += static_cast<int32_t>(gFrameClock.frameDelta);
  if (tank.explosionTimer <= EXPLOSION_FRAME_MS) return;
  tank.explosionFrame += 1;
  tank.explosionTimer = 0;
}

bool SlotHeld(const Tank& tank, int32_t slot) {
  if (gMatch.stepped) return (gMatch.stepKeys.held[tank.team] >> slot & 1u) != 0;
  return KeyIsDown(tank.profile->keys[slot]);
}

// Takes the press of the fire key; true when it had been taken already.
bool FireWasLatched(const Tank& tank) {
  if (gMatch.stepped) return std::exchange(gMatch.fireLatch[tank.team], true);
  const int32_t fireKey = tank.profile->keys[KEY_FIRE];
  if (KeyIsLatched(fireKey)) return true;
  LatchKey(fireKey);
  return false;
}

// Reads the keys into the request; true when the fire request comes from a key that was already down.
bool ReadKeys(Tank& tank) {
  if (SlotHeld(tank, KEY_UP)) tank.moveY = DIR_UP;
  if (SlotHeld(tank, KEY_DOWN)) tank.moveY += DIR_DOWN;
  if (SlotHeld(tank, KEY_LEFT)) tank.moveX = DIR_LEFT;
  if (SlotHeld(tank, KEY_RIGHT)) tank.moveX += DIR_RIGHT;
  if (!SlotHeld(tank, KEY_FIRE)) return false;
  tank.fire = true;
  return FireWasLatched(tank);
}

// The request of this action step; true when its fire must wait for the cooldown (a held key, or the computer).
bool ReadRequest(Tank& tank) {
  if (!tank.isComputer || gMatch.stepped) return ReadKeys(tank);
  AiDecide(tank.ai, tank.moveX, tank.moveY, tank.fire);
  return true;
}

void Fire(Tank& tank) {
  if (tank.shotsInFlight < MAX_TANK_SHOTS) {
    const Offset muzzle = Muzzle(tank.direction, gMatch.tankSize / 2);
    // A shot the full queue refuses never ends, so counting it would take the gun away for good.
    if (LaunchProjectile(tank.x + muzzle.dx, tank.y + muzzle.dy, tank.direction, tank.team)) tank.shotsInFlight += 1;
    tank.energy -= SHOT_ENERGY;
    PlayEffect(SFX_FIRE);
  }
  tank.fireTimer = FIRE_COOLDOWN_MS;
}

void ActionStep(Tank& tank) {
  tank.digTimer = 0;
  tank.moveTimer = 0;
  tank.moveY = 0;
  tank.moveX = 0;
  tank.fire = false;
  tank.actionSteps += 1;
  const bool held = ReadRequest(tank);
  if (tank.fire && (tank.fireTimer <= 0 || !held)) Fire(tank);
  const float digCost = MoveTank(tank);
  tank.moveTimer = ACTION_PERIOD_MS;
  tank.energy -= static_cast<int32_t>(digCost);
  // The direction follows the request even when every move was blocked; a request that cancels out keeps it.
  const int32_t turn = tank.moveX + tank.moveY;
  if (turn != 0) {
    tank.direction = turn;
    tank.energy -= TURN_ENERGY;
  }
}
}  // namespace

void ConstructTank(Tank& tank) {
  ResetAi(tank.ai);
  tank.ai.hasAttacked = false;
  tank.ai.aggressive = false;
  tank.ai.tolerance = 0;
  tank.x = 0;
  tank.y = 0;
  tank.team = 0;
  tank.shotsInFlight = 0;
  tank.isComputer = false;
  tank.exploding = false;
  tank.fireTimer = FIRE_COOLDOWN_MS;
  ResetTank(tank);
  tank.quadric = gluNewQuadric();
  tank.ai.tank = &tank;
}

void ReleaseTank(Tank& tank) {
  if (tank.quadric != nullptr) gluDeleteQuadric(tank.quadric);
  tank.quadric = nullptr;
}

void ResetTank(Tank& tank) {
  tank.hp = TANK_FULL_HP;
  tank.energy = TANK_FULL_ENERGY;
  tank.explosionTimer = 0;
  tank.explosionFrame = 0;
  tank.digTimer = 0;
  tank.moveTimer = 0;
  ResetAi(tank.ai);
  tank.direction = DIR_UP;
}

void BindTankProfile(Tank& tank, Profile& profile) {
  tank.profile = &profile;
  tank.isComputer = profile.isComputer != 0;
  if (!tank.isComputer) return;
  tank.ai.tolerance = gMatch.step;
  tank.ai.hasAttacked = false;
  tank.ai.aggressive = profile.avatar == 0;
}

void SetTankEnemy(Tank& tank, Tank& enemy) { tank.enemy = &enemy; }

void UpdateTank(Tank& tank) {
  if (tank.exploding) {
    AdvanceExplosion(tank);
    return;
  }
  const uint32_t elapsed = gFrameClock.frameDelta;
  // A reset tank's step is due at once; taken in a frame that sees no tick, the frame rate would decide when it
  // comes, so it waits for the first frame that moves game time.
  if (elapsed == 0) return;
  tank.moveTimer -= elapsed;
  tank.digTimer -= elapsed;
  tank.fireTimer -= elapsed;
  if (tank.moveTimer > 0 || tank.digTimer > 0) return;
  ActionStep(tank);
}

bool HitTank(Tank& tank, int32_t x, int32_t y, int32_t damage, int32_t team) {
  const int32_t half = gMatch.tankSize / 2;
  if (team == tank.team) return false;
  if (x < tank.x - half || x >= tank.x + half || tank.exploding) return false;
  if (y < tank.y - half || y >= tank.y + half) return false;
  tank.hp -= damage;
  return true;
}

// A destroyed tank still blocks: Tank.exploding is not looked at.
bool TankClearOf(const Tank& tank, int32_t x, int32_t y) {
  const int32_t size = gMatch.tankSize;
  return !(tank.x - size < x && x < tank.x + size && tank.y - size < y && y < tank.y + size);
}

void AddEnergy(Tank& tank, int32_t amount) {
  tank.energy = tank.energy + amount > TANK_FULL_ENERGY ? TANK_FULL_ENERGY : tank.energy + amount;
}

void AddHp(Tank& tank, int32_t amount) { tank.hp = tank.hp + amount > TANK_FULL_HP ? TANK_FULL_HP : tank.hp + amount; }
