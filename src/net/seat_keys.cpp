// Keyboard or computer into the five key bits of a step.
#include "net/seat_keys.h"

#include "app/input_state.h"
#include "app/random.h"
#include "match/ai_controller.h"
#include "match/tank.h"
#include "profiles/profile.h"

namespace {
// Gives the held keys for one step as bits, one per key slot. SampleLocalSeat looks up the seat's
// tank in gMatch: a person's profile keys are polled on each call, while a computer's decision
// goes through KeysForMoves and is kept in LocalSeat.
uint8_t Bit(int32_t slot) { return static_cast<uint8_t>(1u << slot); }

uint8_t KeyboardKeys(const Profile& profile) {
  uint8_t held = 0;
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
    if (KeyIsDown(profile.keys[slot])) held |= Bit(slot);
  }
  return held;
}
}  // namespace

LocalSeat StartLocalSeat(int32_t seat, uint32_t seed) {
  LocalSeat local;
  local.seat = seat;
  local.random = seed;
  return local;
}

uint8_t KeysForMoves(int32_t moveX, int32_t moveY, bool fire) {
  uint8_t held = 0;
  if (moveY == DIR_UP) held |= Bit(KEY_UP);
  if (moveY == DIR_DOWN) held |= Bit(KEY_DOWN);
  if (moveX == DIR_LEFT) held |= Bit(KEY_LEFT);
  if (moveX == DIR_RIGHT) held |= Bit(KEY_RIGHT);
  if (fire) held |= Bit(KEY_FIRE);
  return held;
}

uint8_t SampleLocalSeat(LocalSeat& local) {
  Tank& tank = gMatch.tanks[local.seat];
  if (tank.profile == nullptr) return 0;
  if (!tank.isComputer) return KeyboardKeys(*tank.profile);
  // Repeated calls within one action step reuse the stored keys, so they make no further draws.
  if (tank.actionSteps == local.decidedAt) return local.held;
  local.decidedAt = tank.actionSteps;
  int32_t moveX = 0;
  int32_t moveY = 0;
  bool fire = false;
  {
    // The scope ends aside right after the decision, keeping these draws apart from the shared
    // ones.
    RandomAside aside(local.random);
    AiDecide(tank.ai, moveX, moveY, fire);
  }
  local.held = KeysForMoves(moveX, moveY, fire);
  return local.held;
}
