// What the split-screen picture shows besides pixels: the bar percentages and the static-noise decision of a view.
#pragma once

#include <cstdint>

struct Fort;
struct Tank;

// The screen's halves, in virtual-screen units: [0] the red player's, [1] the blue player's. Each has a view of
// MATCH_VIEW_WIDTH x MATCH_VIEW_HEIGHT units at (left, MATCH_VIEW_TOP) with the status bars and labels below it.
constexpr int32_t MATCH_HALF_LEFT[2] = {30, 350};
constexpr int32_t MATCH_VIEW_WIDTH = 260;
constexpr int32_t MATCH_VIEW_HEIGHT = 300;
constexpr int32_t MATCH_VIEW_TOP = 30;

// Single-precision percentages of the status bars.
float HpPercent(const Tank& tank);
float EnergyPercent(const Tank& tank);
float FortHpPercent(const Fort& fort);

// At most 25 % energy a burst of static starts with one chance in max(5, trunc(percent)) per frame and runs on while
// the view's noise timer lasts. Runs the timer and answers whether the view shows static this frame.
bool RunViewNoise(int32_t view, float energyPercent);

// The split-screen picture: the desk, then each player's status bars and view centred on their tank, then the labels.
void RenderMatch();

// 1: a network match shows only this machine's view (RenderOwnView); 0: the split screen. A remembered setting.
extern int32_t gOwnNetworkView;

// Only this player's view, enlarged to the picture's height, with its bars over its foot: a network match's own view.
void RenderOwnView(int32_t player);

// The labels under the views (round wins, and the names of the bars), with texturing on; the last step of RenderMatch.
void DrawMatchLabels();

// The labels' batch and its buffers freed, as the program starts.
void ForgetMatchLabels();
