// One frame of match logic (stub until the match flow lands).
#include "match/match.h"

void UpdateMatch() {}
