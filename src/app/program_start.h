// Every module of the game back in the state the program starts in, listed once: the tests begin each case from it.
// The game itself never goes back; the platform layer has its own (platform_test::ResetPlatform).
#pragma once

void ResetToProgramStart();
