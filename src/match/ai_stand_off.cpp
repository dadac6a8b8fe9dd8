// The computer opponent's stand-off guard: its two clocks, and the seeking they start.
#include "match/ai_stand_off.h"

#include <cstdlib>

#include "app/frame_clock.h"
#include "app/random.h"
#include "match/ai_controller.h"
#include "match/cell.h"
#include "match/match.h"

namespace {

// Decisions without a change of place after which a seeker takes a way round.
constexpr int32_t BLOCKED_DECISIONS = 2;
constexpr int32_t DETOUR_BASE_STEPS = 6;
constexpr int32_t DETOUR_EXTRA_STEPS = 10;

const GridPoint& NearerGate(const Fort& fort, int32_t y) { return y < fort.y ? fort.topGate : fort.bottomGate; }

// Through the gate on the tank's side: to the gate, then straight in along the gate's column.
void EnterFort(AiController& ai, const Fort& fort) {
  const bool inGateColumn = std::abs(ai.x - fort.x) <= ai.tolerance;
  const bool withinGates = fort.topGate.y - ai.tolerance <= ai.y && ai.y <= fort.bottomGate.y + ai.tolerance;
  if (!(inGateColumn && withinGates)) {
    AiGoTo(ai, fort.x, NearerGate(fort, ai.y).y);
    return;
  }
  ai.moveX = 0;
  ai.moveY = ai.y < fort.y ? DIR_DOWN : DIR_UP;
}

// Another of the eight directions, for a while: a seeker that cannot get through goes round what stops it.
void StartDetour(AiController& ai) {
  constexpr int32_t WAYS[8][2] = {{DIR_LEFT, DIR_UP},   {0, DIR_UP},   {DIR_RIGHT, DIR_UP},   {DIR_RIGHT, 0},
                                  {DIR_RIGHT, DIR_DOWN}, {0, DIR_DOWN}, {DIR_LEFT, DIR_DOWN}, {DIR_LEFT, 0}};
  const int32_t draw = DrawRandom();
  int32_t way = draw % 8;
  if (WAYS[way][0] == ai.moveX && WAYS[way][1] == ai.moveY) way = (way + 1) % 8;
  ai.moveX = WAYS[way][0];
  ai.moveY = WAYS[way][1];
  ai.detourSteps = DETOUR_BASE_STEPS + (draw / 8) % DETOUR_EXTRA_STEPS;
}

}  // namespace

bool AiStuck(const AiController& ai) { return ai.stillDecisions >= AI_STUCK_DECISIONS; }

void AiWatchForQuiet(AiController& ai) {
  const Tank& enemy = *ai.tank->enemy;
  const int32_t enemyFortHp = enemy.fort->hp;
  const bool hit = ai.hpDropped || ai.fortHpDropped || ai.prevEnemyHp > enemy.hp || ai.prevEnemyFortHp > enemyFortHp;
  const bool moved = ai.x != ai.prevX || ai.y != ai.prevY || ai.enemyX != ai.prevEnemyX || ai.enemyY != ai.prevEnemyY;
  ai.prevEnemyHp = enemy.hp;
  ai.prevEnemyFortHp = enemyFortHp;
  ai.prevEnemyX = ai.enemyX;
  ai.prevEnemyY = ai.enemyY;
  const uint32_t now = gFrameClock.frameStart;
  if (hit || ai.quietSince == 0) {
    ai.quietSince = now;
    ai.standingSince = now;
    ai.seeking = false;
    ai.detourSteps = 0;
    return;
  }
  if (moved) ai.standingSince = now;
  if (ai.seeking) return;
  const bool quietTooLong = now - ai.quietSince >= AI_QUIET_MS_BEFORE_SEEKING;
  const bool standingTooLong = now - ai.standingSince >= AI_STANDING_MS_BEFORE_SEEKING;
  if (!quietTooLong && !standingTooLong) return;
  ai.seeking = true;
  // The way home is forgotten: when the seeking ends, the rules take up the tank where it then is.
  ai.state = AI_ROAM;
  ai.homeStage = 0;
  ai.headingHome = false;
  ai.toTopGate = false;
  ai.toBottomGate = false;
}

void AiSeek(AiController& ai) {
  const Tank& tank = *ai.tank;
  const Fort& ownFort = *tank.fort;
  const Fort& enemyFort = *tank.enemy->fort;
  if (ai.enemyInView) ai.fire = AiLineOfFire(ai);
  if (ai.detourSteps > 0 && ai.stillDecisions < BLOCKED_DECISIONS) {
    --ai.detourSteps;
    return;
  }
  if (ai.stillDecisions >= BLOCKED_DECISIONS) {
    StartDetour(ai);
    return;
  }
  ai.detourSteps = 0;
  if (ai.inOwnFort && !PointInFort(ownFort, ai.enemyX, ai.enemyY)) {
    AiGoTo(ai, ownFort.x, NearerGate(ownFort, ai.enemyY).y);
  } else if (PointInFort(enemyFort, ai.enemyX, ai.enemyY) && !PointInFort(enemyFort, ai.x, ai.y)) {
    EnterFort(ai, enemyFort);
  } else {
    AiChase(ai);
  }
}
