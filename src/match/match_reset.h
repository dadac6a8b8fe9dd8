// The match module's program-start state, on demand.
#pragma once

// The match module as the program starts: a newly constructed match (start settings, no map, and the timers that run on
// from match to match at their start values), the shot spin, the textured view path, no view textures, no changed cells,
// no label buffers and no failing map allocation. For tests: the game itself never goes back.
void ResetMatchModule();
