// The computer opponent's perception, its six states and the closing memory update of one decision.
#include "match/ai_controller.h"

#include <cstdlib>

#include "app/random.h"
#include "match/ai_stand_off.h"
#include "match/match.h"

namespace {

constexpr int32_t MOVE_LEFT = -2;
constexpr int32_t MOVE_RIGHT = 2;
constexpr int32_t MOVE_UP = 3;
constexpr int32_t MOVE_DOWN = -3;

constexpr int32_t LOW_HP_PERCENT = 40;
constexpr int32_t LOW_ENERGY_PERCENT = 45;
constexpr int32_t HIGH_ENERGY_PERCENT = 55;
constexpr int32_t ROAM_BASE_STEPS = 7;

// The factors are single-precision constants, but the product is truncated without being rounded to float first:
// 4500 energy gives 44.99999... and counts as low, 5600 gives 55.99999... and is not high.
int32_t TruncPercent(int32_t value, float factor) {
  return static_cast<int32_t>(static_cast<double>(value * 100) * static_cast<double>(factor));
}

int32_t HalfTank() { return gMatch.tankSize / 2; }

bool StrictlyBetween(int32_t low, int32_t value, int32_t high) { return low < value && value < high; }

bool IsOdd(int32_t value) { return value % 2 != 0; }

// Side by side or one above the other, footprints touching: the enemy itself may be what blocks the chase.
bool Touching(const AiController& ai) {
  const int32_t size = gMatch.tankSize;
  return std::abs(ai.x - ai.enemyX) <= size && std::abs(ai.y - ai.enemyY) <= size;
}

void Perceive(AiController& ai) {
  const Tank& tank = *ai.tank;
  const Fort& fort = *tank.fort;
  const Tank& enemy = *tank.enemy;
  ai.x = tank.x;
  ai.y = tank.y;
  ai.hp = tank.hp;
  ai.fortHp = fort.hp;
  ai.enemyX = enemy.x;
  ai.enemyY = enemy.y;
  ai.fire = false;

  ai.inOwnFort = TankInFort(fort);
  ai.hurt = ai.hp < TANK_FULL_HP;
  ai.lowHp = TruncPercent(ai.hp, 0.001f) < LOW_HP_PERCENT;
  const int32_t energyPercent = TruncPercent(tank.energy, 0.0001f);
  ai.lowEnergy = energyPercent < LOW_ENERGY_PERCENT;
  ai.highEnergy = energyPercent > HIGH_ENERGY_PERCENT;
  ai.fullEnergy = tank.energy == TANK_FULL_ENERGY;

  const int32_t halfCols = gMatch.viewCols / 2;
  const int32_t halfRows = gMatch.viewRows / 2;
  ai.enemyInView = StrictlyBetween(ai.x - halfCols, ai.enemyX, ai.x + halfCols) &&
                   StrictlyBetween(ai.y - halfRows, ai.enemyY, ai.y + halfRows);
  const int32_t half = HalfTank();
  ai.engage = (StrictlyBetween(ai.enemyX - half, ai.x, ai.enemyX + half) && ai.enemyInView) ||
              PointInFort(fort, ai.enemyX, ai.enemyY);
  ai.hpDropped = ai.prevHp > ai.hp;
  ai.fortHpDropped = ai.prevFortHp > ai.fortHp;
  ai.enemyDead = enemy.hp <= 0;
  // Only a tank that asked to move and did not is stuck; standing still on purpose (recharging) counts for nothing.
  if (ai.x != ai.prevX || ai.y != ai.prevY) {
    ai.stillDecisions = 0;
  } else if (ai.lastMoveSum != 0) {
    ai.stillDecisions += 1;
  }
}

void DecideInFort(AiController& ai) {
  const Fort& fort = *ai.tank->fort;
  if (!ai.inOwnFort) {
    ai.state = AI_ROAM;
    ai.mustRecharge = true;
  } else if (ai.engage && (!ai.lowEnergy || ai.lowHp)) {
    AiChase(ai);
    ai.fire = AiLineOfFire(ai);
    // Repeating the previous output is dropped, so a defender alternates one move and one hold.
    if (ai.moveX + ai.moveY == ai.lastMoveSum) {
      ai.moveX = 0;
      ai.moveY = 0;
    }
  } else if (ai.aggressive && ai.hpDropped) {
    ai.state = AI_ATTACK;
  } else if (ai.mustRecharge) {
    ai.moveX = 0;
    ai.moveY = 0;
    if (ai.fullEnergy && !ai.hurt) ai.mustRecharge = false;
  } else if (ai.aggressive && ai.hasAttacked) {
    ai.state = AI_TAKE_GATE;
  } else {
    if (ai.x > fort.x + ai.tolerance) {
      ai.moveX = MOVE_LEFT;
    } else if (ai.x < fort.x - ai.tolerance) {
      ai.moveX = MOVE_RIGHT;
    }
    if (ai.moveY == 0) ai.moveY = IsOdd(DrawRandom()) ? MOVE_DOWN : MOVE_UP;
    // Not having changed row (also after standing still) means this way is blocked: try the other.
    if (ai.y == ai.prevY) ai.moveY = -ai.moveY;
  }
}

void DecideRoam(AiController& ai) {
  if (ai.inOwnFort) {
    ai.state = AI_IN_FORT;
  } else if (ai.aggressive && ai.highEnergy && ai.enemyInView && !ai.lowHp) {
    ai.state = AI_ATTACK;
  } else if (ai.lowEnergy || ai.hurt) {
    ai.state = AI_GO_HOME;
  } else {
    ai.roamSteps += 1;
    if (ai.roamSteps < (2 * DrawRandom()) % 10 + ROAM_BASE_STEPS) return;
    ai.roamSteps = 0;
    ai.moveX = 0;
    ai.moveY = 0;
    if (IsOdd(DrawRandom())) ai.moveX += MOVE_RIGHT;
    if (IsOdd(DrawRandom())) ai.moveX -= MOVE_RIGHT;
    if (IsOdd(DrawRandom())) ai.moveY += MOVE_UP;
    if (IsOdd(DrawRandom())) ai.moveY -= MOVE_UP;
  }
}

void DecideGoHome(AiController& ai) {
  const Fort& fort = *ai.tank->fort;
  const bool stuckOnDiagonal = ai.moveX != 0 && ai.moveY != 0 && ai.x == ai.prevX && ai.y == ai.prevY && ai.headingHome;
  if (stuckOnDiagonal || ai.lowHp) {
    ai.state = AI_FIGHT_BACK;
  } else if (ai.homeStage == 0) {
    if (!ai.toTopGate && !ai.toBottomGate) {
      if (ai.y > fort.y) {
        ai.toBottomGate = true;
      } else {
        ai.toTopGate = true;
      }
    }
    ai.headingHome = true;
    const GridPoint& gate = ai.toTopGate ? fort.topGate : fort.bottomGate;
    if (AiGoTo(ai, gate.x, gate.y)) ai.homeStage = 1;
  } else {
    ai.moveX = 0;
    ai.moveY = 0;
    if (fort.y - ai.tolerance <= ai.y && ai.y <= fort.y + ai.tolerance && ai.inOwnFort) {
      ai.headingHome = false;
      ai.toTopGate = false;
      ai.toBottomGate = false;
      ai.homeStage = 0;
      ai.state = AI_IN_FORT;
    } else if (ai.toTopGate) {
      ai.moveY = MOVE_DOWN;
    } else if (ai.toBottomGate) {
      ai.moveY = MOVE_UP;
    }
  }
}

void DecideAttack(AiController& ai) {
  ai.hasAttacked = true;
  if (ai.lowEnergy || (ai.fortHpDropped && ai.inOwnFort)) {
    ai.mustRecharge = true;
    ai.state = AI_GO_HOME;
  } else {
    AiChase(ai);
    if (ai.enemyInView || ai.inOwnFort || ai.hpDropped) ai.fire = AiLineOfFire(ai);
  }
}

void DecideTakeGate(AiController& ai) {
  const Fort& fort = *ai.tank->fort;
  if (!ai.toTopGate && !ai.toBottomGate) {
    if (ai.y < ai.enemyY) {
      ai.toBottomGate = true;
    } else {
      ai.toTopGate = true;
    }
  }
  if (ai.toTopGate) ai.toTopGate = !AiGoTo(ai, fort.topGate.x, fort.topGate.y);
  if (ai.toBottomGate) ai.toBottomGate = !AiGoTo(ai, fort.bottomGate.x, fort.bottomGate.y);
  if (!ai.toTopGate && !ai.toBottomGate) ai.state = AI_ATTACK;
}

void DecideFightBack(AiController& ai) {
  ai.hasAttacked = true;
  // Going home sends a tank stuck on a diagonal here, and here its own fort sends it back, with its moves kept: in its
  // fort it would flip between the two for ever without firing. Stuck long enough, it fights where it stands.
  const bool flipping = ai.inOwnFort && AiStuck(ai);
  if (flipping && !ai.enemyDead) {
    AiChase(ai);
    ai.fire = AiLineOfFire(ai);
  } else if (ai.enemyDead || ai.inOwnFort) {
    ai.state = AI_GO_HOME;
  } else {
    AiChase(ai);
    if (ai.enemyInView) ai.fire = AiLineOfFire(ai);
  }
}

void DecideByState(AiController& ai) {
  switch (ai.state) {
    case AI_IN_FORT:
      DecideInFort(ai);
      break;
    case AI_ROAM:
      DecideRoam(ai);
      break;
    case AI_GO_HOME:
      DecideGoHome(ai);
      break;
    case AI_ATTACK:
      DecideAttack(ai);
      break;
    case AI_TAKE_GATE:
      DecideTakeGate(ai);
      break;
    case AI_FIGHT_BACK:
      DecideFightBack(ai);
      break;
  }
}

}  // namespace

void ResetAi(AiController& ai) {
  Tank* const tank = ai.tank;
  const uint8_t aggressive = ai.aggressive;
  const uint8_t hasAttacked = ai.hasAttacked;
  const int32_t tolerance = ai.tolerance;
  ai = AiController{};
  ai.tank = tank;
  ai.aggressive = aggressive;
  ai.hasAttacked = hasAttacked;
  ai.tolerance = tolerance;
  ai.fullEnergy = true;
  ai.highEnergy = true;
}

void AiDecide(AiController& ai, int32_t& moveX, int32_t& moveY, bool& fire) {
  Perceive(ai);
  AiWatchForQuiet(ai);
  if (ai.seeking) {
    AiSeek(ai);
  } else {
    DecideByState(ai);
  }
  ai.prevX = ai.x;
  ai.prevY = ai.y;
  ai.prevFortHp = ai.fortHp;
  ai.prevHp = ai.hp;
  ai.lastMoveSum = ai.moveX + ai.moveY;
  moveX = ai.moveX;
  moveY = ai.moveY;
  fire = ai.fire;
}

bool AiGoTo(AiController& ai, int32_t targetX, int32_t targetY) {
  ai.moveX = 0;
  ai.moveY = 0;
  const int32_t tolerance = ai.tolerance;
  const bool columnReached = targetX - tolerance <= ai.x && ai.x <= targetX + tolerance;
  const bool rowReached = targetY - tolerance <= ai.y && ai.y <= targetY + tolerance;
  if (columnReached && rowReached) return true;
  if (ai.y > targetY + tolerance) {
    ai.moveY = MOVE_UP;
  } else if (ai.y < targetY - tolerance) {
    ai.moveY = MOVE_DOWN;
  }
  if (ai.x > targetX + tolerance) {
    ai.moveX = MOVE_LEFT;
  } else if (ai.x < targetX - tolerance) {
    ai.moveX = MOVE_RIGHT;
  }
  return false;
}

void AiChase(AiController& ai) {
  const int32_t half = HalfTank();
  const int32_t beyondLineOfFire = ai.seeking || (AiStuck(ai) && Touching(ai) && !AiLineOfFire(ai)) ? 1 : 0;
  ai.moveX = 0;
  ai.moveY = 0;
  if (ai.x > ai.enemyX + half - beyondLineOfFire) ai.moveX = MOVE_LEFT;
  if (ai.x < ai.enemyX - half) ai.moveX = MOVE_RIGHT;
  if (ai.y > ai.enemyY + half - beyondLineOfFire) ai.moveY = MOVE_UP;
  if (ai.y < ai.enemyY - half) ai.moveY = MOVE_DOWN;
}

// The column and row bands are the lines whose shots strike the enemy's footprint: enemy - half to enemy + half - 1.
// One line short on the low side, they kept a tank half a tank to the left of or above the enemy from firing where its
// chase stands still, and two computer tanks could face each other for ever.
bool AiLineOfFire(const AiController& ai) {
  const int32_t half = HalfTank();
  if (StrictlyBetween(ai.enemyX - half - 1, ai.x, ai.enemyX + half)) return true;
  if (StrictlyBetween(ai.enemyY - half - 1, ai.y, ai.enemyY + half)) return true;
  const int32_t dx = std::abs(ai.x - ai.enemyX);
  const int32_t dy = std::abs(ai.y - ai.enemyY);
  return StrictlyBetween(dy - half + 1, dx, dy + half - 1);
}
