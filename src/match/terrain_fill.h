// The random terrain of a new match: earth inside a rock border, then four ragged rock bands along the border.
#pragma once

struct Match;

// Column by column, row by row: rock in the border (half a view thick), earth in the play area.
void FillTerrain(Match& match);

// Left, right, top and bottom bands, each a line at a time with a thickness that wanders by -4 to +4 per line.
void GrowRockBands(Match& match);
