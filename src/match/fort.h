// A player's walled base: carved at a random place per match, recharges its owner, has hit points of its own.
#pragma once

#include <cstdint>

struct Tank;

constexpr int32_t FORT_FULL_HP = 10000;
constexpr int32_t FORT_RECHARGE_MS = 50;  // how often a fort recharges the tanks inside it

struct GridPoint {
  int32_t x = 0;
  int32_t y = 0;
};

struct Fort {
  Tank* tank = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t size = 0;
  int32_t wall = 0;
  int32_t gateInset = 0;
  int32_t team = 0;
  int32_t hp = FORT_FULL_HP;
  int32_t rechargeTimer = FORT_RECHARGE_MS;  // ms to the owner's next recharge
  GridPoint topGate;
  GridPoint bottomGate;
};

void PlaceFort(Fort& fort, Tank& owner, const Fort* other);
void RespawnAtFort(Fort& fort);
void UpdateFort(Fort& fort, Tank& enemy);
void DamageFort(Fort& fort, int32_t amount);
bool TankInFort(const Fort& fort);
bool PointInFort(const Fort& fort, int32_t x, int32_t y);
