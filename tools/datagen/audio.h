// Every sound the game plays, synthesised as mono samples at SAMPLE_RATE.
#pragma once

#include <vector>

namespace datagen {

// Peaks that leave room for mixing: the game plays the music and its effects on channels of their own, summed, so the
// music and any two effects together stay below full scale.
constexpr float MUSIC_PEAK = 0.25f;   // -12 dBFS
constexpr float EFFECT_PEAK = 0.35f;  // -9 dBFS: the loudest effects; the quieter ones keep their distance below it
static_assert(MUSIC_PEAK + 2 * EFFECT_PEAK < 1.0f);

std::vector<float> MakeSwishIn();
std::vector<float> MakeMouseOver();
std::vector<float> MakeMouseDown();
std::vector<float> MakeSwishLock();
std::vector<float> MakeSwishOut();
std::vector<float> MakeCannonShot();
std::vector<float> MakeExplosion();
std::vector<float> MakeMatchOverFanfare();

// Loops of exactly 144 s and 41 s whose ends join without a seam.
std::vector<float> MakeTitleMusic();
std::vector<float> MakeBackgroundMusic();

}  // namespace datagen
