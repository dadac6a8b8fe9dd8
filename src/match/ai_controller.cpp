// Computer opponent (stub until the match flow lands).
#include "match/ai_controller.h"

void ResetAi(AiController&) {}
void AiDecide(AiController&, int32_t&, int32_t&, bool&) {}
bool AiGoTo(AiController&, int32_t, int32_t) { return true; }
void AiChase(AiController&) {}
bool AiLineOfFire(const AiController&) { return false; }
