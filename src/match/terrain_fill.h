// The random terrain of a new match: earth inside a rock border, then four ragged rock bands along the border.
#pragma once

#include <cstdint>

struct Match;

// Column by column, row by row: rock in the border (half a view thick), earth in the play area, drawn from the
// generator as one pass would. The columns are split into `chunks` runs filled at once, each on its own thread from
// the state the generator would have at its first column (reached by jumping ahead), so every chunk count gives the
// same map and leaves the generator where one pass leaves it.
void FillTerrain(Match& match, int32_t chunks);

// The chunks worth a thread each on this machine for this map: 1 for the smaller maps.
int32_t FillChunks(const Match& match);

// Left, right, top and bottom bands, each a line at a time with a thickness that wanders by -4 to +4 per line.
void GrowRockBands(Match& match);
