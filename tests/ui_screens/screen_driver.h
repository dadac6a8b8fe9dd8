// Drives the settings and results screens headless as a person would: pointer, presses, typed keys, and frames.
#pragma once

#include <cstdint>
#include <string>

#include "profiles/profile.h"

namespace screens {

// One UpdateScene of this many milliseconds, as the main loop runs it.
void Frames(int count, uint32_t deltaMs = 16);
// Long enough frames for every slide in progress to end.
void SettleSlides();

// Through the real window procedure.
void MoveMouse(int32_t x, int32_t y);
void Click(int32_t x, int32_t y);                       // move, press, one frame, release, one frame
void HoldLeft(int32_t x, int32_t y, int frames);        // press, frames, release, one frame
void PressKey(int virtualKey);                          // key down with its character, one frame, key up, one frame
// Lower-case letters, digits and spaces as key presses; anything else as a bare character.
void TypeText(const std::string& text);

// A user profile appended with fixed keys; returns its slot.
int32_t AddUserProfile(const std::string& nickname, int32_t gamesWon = 0, int32_t gamesPlayed = 0, int32_t avatar = 2);
void AddUserProfiles(int32_t count);

// The text a key's name query gives for a key press (what a bound key field shows).
std::string KeyNameOf(int virtualKey);

}  // namespace screens
