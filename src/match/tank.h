// One player's tank: keys or computer control, firing, eight-way movement that digs through earth, and its drawing.
#pragma once

#include <cstdint>

#include "gfx/gl.h"
#include "match/ai_controller.h"

struct Fort;
struct Profile;

constexpr int32_t TANK_FULL_HP = 1000;
constexpr int32_t TANK_FULL_ENERGY = 10000;
constexpr int32_t MAX_TANK_SHOTS = 20;

struct Tank {
  Profile* profile = nullptr;
  Fort* fort = nullptr;
  Tank* enemy = nullptr;
  AiController ai;
  GLUquadric* quadric = nullptr;
  int32_t hp = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t energy = 0;
  int32_t team = 0;
  int32_t moveX = 0;
  int32_t moveY = 0;
  int32_t direction = 0;
  int32_t shotsInFlight = 0;
  int32_t explosionFrame = 0;
  int32_t explosionTimer = 0;  // ms gathered towards the explosion's next frame
  int32_t actionSteps = 0;  // counts the steps that read a request, so a computer deciding for it knows when it is due
  bool isComputer = false;
  bool fire = false;
  bool exploding = false;
  float moveTimer = 0;  // ms until the next action step
  float digTimer = 0;   // ms the earth just dug still holds the tank
  float fireTimer = 0;  // ms of the fire cool-down left
};

void ConstructTank(Tank& tank);
// Deletes the quadric; at exit.
void ReleaseTank(Tank& tank);
void ResetTank(Tank& tank);
void BindTankProfile(Tank& tank, Profile& profile);
void SetTankEnemy(Tank& tank, Tank& enemy);
void UpdateTank(Tank& tank);
// Around (0, 0): the model-view matrix is already at the tank's centre on the screen.
void DrawTank(const Tank& tank);
bool HitTank(Tank& tank, int32_t x, int32_t y, int32_t damage, int32_t team);
bool TankClearOf(const Tank& tank, int32_t x, int32_t y);
void AddEnergy(Tank& tank, int32_t amount);
void AddHp(Tank& tank, int32_t amount);
