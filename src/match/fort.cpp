// Forts (stub until the match core lands).
#include "match/fort.h"

void PlaceFort(Fort&, Tank&, const Fort*) {}
void RespawnAtFort(Fort&) {}
void UpdateFort(Fort&, Tank&) {}
void DamageFort(Fort&, int32_t) {}
bool TankInFort(const Fort&) { return false; }
bool PointInFort(const Fort&, int32_t, int32_t) { return false; }
