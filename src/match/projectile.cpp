// Shots (stub until the match core lands).
#include "match/projectile.h"

float gShotSpin = 1.0f;

ProjectileQueue::~ProjectileQueue() {}
void ProjectileQueue::Push(const Projectile&) {}
Projectile ProjectileQueue::Pop() { return {}; }
void ProjectileQueue::Clear() {}

void LaunchProjectile(int32_t, int32_t, int32_t, int32_t) {}
void UpdateProjectiles() {}
bool StepProjectile(Projectile&) { return false; }
void DrawProjectile() {}
