// Tanks (stub until the match core lands).
#include "match/tank.h"

void ConstructTank(Tank&) {}
void ResetTank(Tank&) {}
void BindTankProfile(Tank&, Profile&) {}
void SetTankEnemy(Tank&, Tank&) {}
void UpdateTank(Tank&) {}
void DrawTank(const Tank&) {}
bool HitTank(Tank&, int32_t, int32_t, int32_t, int32_t) { return false; }
bool TankClearOf(const Tank&, int32_t, int32_t) { return true; }
void AddEnergy(Tank&, int32_t) {}
void AddHp(Tank&, int32_t) {}
