// The computer opponent: a six-state controller that writes the moves and fire request a human's keys would.
#pragma once

#include <cstdint>

struct Tank;

enum AiState : int32_t {
  AI_IN_FORT = 0,
  AI_ROAM = 1,
  AI_GO_HOME = 2,
  AI_ATTACK = 3,
  AI_TAKE_GATE = 4,
  AI_FIGHT_BACK = 5,
};

struct AiController {
  Tank* tank = nullptr;
  uint8_t inOwnFort = 0;
  uint8_t hurt = 0;
  uint8_t lowEnergy = 0;
  uint8_t aggressive = 0;
  uint8_t fullEnergy = 0;
  uint8_t hpDropped = 0;
  uint8_t fortHpDropped = 0;
  uint8_t fire = 0;
  uint8_t toTopGate = 0;
  uint8_t toBottomGate = 0;
  uint8_t lowHp = 0;
  uint8_t highEnergy = 0;
  uint8_t enemyInView = 0;
  uint8_t engage = 0;
  uint8_t mustRecharge = 0;
  uint8_t hasAttacked = 0;
  uint8_t enemyDead = 0;
  uint8_t headingHome = 0;
  int32_t roamSteps = 0;
  int32_t lastMoveSum = 0;
  int32_t state = AI_IN_FORT;
  int32_t moveX = 0;
  int32_t moveY = 0;
  int32_t homeStage = 0;
  int32_t tolerance = 0;
  int32_t x = 0;
  int32_t prevX = 0;
  int32_t y = 0;
  int32_t prevY = 0;
  int32_t enemyX = 0;
  int32_t enemyY = 0;
  int32_t hp = 0;
  int32_t prevHp = 0;
  int32_t fortHp = 0;
  int32_t prevFortHp = 0;
  // Beyond the six states: what ends the stand-offs those rules can hold for ever (ai_stand_off.cpp).
  uint8_t seeking = 0;            // heading for the enemy after a long stretch without a hit
  int32_t stillDecisions = 0;     // decisions in a row that found the tank where the previous one left it
  int32_t detourSteps = 0;        // decisions left on a seeker's random way around an obstacle
  int32_t prevEnemyHp = 0;
  int32_t prevEnemyFortHp = 0;
  int32_t prevEnemyX = 0;
  int32_t prevEnemyY = 0;
  uint32_t quietSince = 0;        // tick of the last hit seen; 0 until the round's first decision
  uint32_t standingSince = 0;     // tick of the last hit or change of either tank's place
};

void ResetAi(AiController& ai);
// One decision; writes the horizontal move, vertical move and fire request.
void AiDecide(AiController& ai, int32_t& moveX, int32_t& moveY, bool& fire);
bool AiGoTo(AiController& ai, int32_t targetX, int32_t targetY);
// Towards the enemy until within its line of fire. The plain chase also stops one line beyond it on the enemy's right
// and lower side, where no shot of its own reaches; a tank stuck there closes in that line as well.
void AiChase(AiController& ai);
bool AiLineOfFire(const AiController& ai);
