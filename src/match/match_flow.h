// One frame of match logic: music, Escape, shots, tanks, forts, the destruction checks, round wins and the match end.
#pragma once

void UpdateMatch();
