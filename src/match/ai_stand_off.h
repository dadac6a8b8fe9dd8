// What ends the stand-offs that the computer opponent's own rules can hold for ever: a tank stuck beside the enemy
// closes in on its near side, and after a long stretch without a hit, or a shorter one in which nothing at all
// happened, the computer seeks the enemy until the next hit. Until then every decision is the rules' own.
#pragma once

#include <cstdint>

struct AiController;

// Two computer opponents that wander without meeting can go many minutes without a hit, and most of their matches have
// such stretches. Two minutes ends them with every match of the soaks decided well within 30 game minutes; the longer
// the stretch, the more of those matches play exactly as the rules alone would have played them (at five minutes some
// were no longer decided in 30). A human who hides from a computer opponent that long is sought out too.
constexpr uint32_t AI_QUIET_MS_BEFORE_SEEKING = 120000;
// Neither tank changing place and no hit: the rules' longest wait, a recharge from empty, takes ten seconds.
constexpr uint32_t AI_STANDING_MS_BEFORE_SEEKING = 20000;

// Decisions in a row that asked for a move and found the tank where it was, after which it counts as stuck: ten to
// twelve seconds of action steps. Jams of a few seconds come apart by themselves in matches that end anyway, and stay
// as they were.
constexpr int32_t AI_STUCK_DECISIONS = 250;

bool AiStuck(const AiController& ai);
// Starts the seeking when either stretch has passed and ends it at the next hit to either tank or either fort. Call
// after the perception, before the decision.
void AiWatchForQuiet(AiController& ai);
// One decision of seeking: out through the own fort's gate on the enemy's side, in through the enemy fort's gate, or
// the chase that closes in on both sides; round whatever blocks the way, firing along the line of fire.
void AiSeek(AiController& ai);
