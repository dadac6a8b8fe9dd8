// What the split-screen picture shows besides pixels: the bar percentages and the static-noise decision of a view.
#pragma once

#include <cstdint>

struct Fort;
struct Tank;

// Single-precision percentages of the status bars.
float HpPercent(const Tank& tank);
float EnergyPercent(const Tank& tank);
float FortHpPercent(const Fort& fort);

// At most 25 % energy a burst of static starts with one chance in max(5, trunc(percent)) per frame and runs on while
// the view's noise timer lasts. Runs the timer and answers whether the view shows static this frame.
bool RunViewNoise(int32_t view, float energyPercent);
