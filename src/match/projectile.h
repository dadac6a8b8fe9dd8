// Shots in flight: the queue of every shot, the per-view copies the renderer draws, and the 10 ms tick.
#pragma once

#include <cstdint>

constexpr int32_t SHOT_DAMAGE = 50;
constexpr int32_t SHOT_TICK_MS = 10;  // shots move and hit on this tick, whatever the frame length

struct Projectile {
  int32_t x = 0;
  int32_t y = 0;
  int32_t damage = SHOT_DAMAGE;
  int32_t direction = 0;
  int32_t team = 0;
};
// Shots are copied by value into the flying queue and both views' copies on every 10 ms tick: keep them five int32.
static_assert(sizeof(Projectile) == 20);

constexpr int32_t MAX_SHOTS_IN_FLIGHT = 40;

// First-in-first-out ring of Projectile records copied in and out by value.
class ProjectileQueue {
 public:
  ProjectileQueue() = default;
  ProjectileQueue(const ProjectileQueue&) = delete;
  ProjectileQueue& operator=(const ProjectileQueue&) = delete;
  ~ProjectileQueue();

  // Out of memory the shot is dropped; the game has no use for a half-made record.
  void Push(const Projectile& shot);
  Projectile Pop();  // the queue must not be empty
  const Projectile& At(int32_t index) const { return *slots_[(head_ + index) % capacity_]; }  // 0 is the front
  int32_t Count() const { return count_; }
  void Clear();

 private:
  bool Grow();

  Projectile** slots_ = nullptr;
  int32_t capacity_ = 0;
  int32_t head_ = 0;
  int32_t count_ = 0;
};

struct ProjectileSystem {
  ProjectileQueue flying;
  ProjectileQueue inView[2];
  int32_t tickTimer = SHOT_TICK_MS;  // ms to the next tick
};

constexpr float SHOT_SPIN_AT_START = 1.0f;
extern float gShotSpin;  // degrees, shared by every shot sprite

// False when the queue refuses the shot (MAX_SHOTS_IN_FLIGHT already fly, or no memory).
bool LaunchProjectile(int32_t x, int32_t y, int32_t direction, int32_t team);
void UpdateProjectiles();
// One tick of one shot; false when it has ended (tank hit, crater, rock or wall).
bool StepProjectile(Projectile& shot);
// Around (0, 0): the model-view matrix is already at the shot's centre on the screen.
void DrawProjectile();
