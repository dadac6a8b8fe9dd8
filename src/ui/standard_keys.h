// The two standard key layouts a new profile starts with, and the test for a key two players would share.
#pragma once

#include <cstdint>

#include "profiles/profile.h"

// True when some key of one set is also one of the other's: a press of it would drive both.
bool SharesAKey(const int32_t a[KEY_SLOT_COUNT], const int32_t b[KEY_SLOT_COUNT]);

struct KeyBindingPanel;

// W, S, A, D and Left Ctrl, else the arrows and Right Ctrl: the first that shares no key with a human profile in the
// store, written into the form with the names a key press would give. With both taken the form stays empty.
void FillFreeStandardLayout(KeyBindingPanel& panel);
