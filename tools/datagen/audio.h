// Every sound the game plays, synthesised as mono samples at SAMPLE_RATE.
#pragma once

#include <vector>

namespace datagen {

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
