// The split-screen picture of a match (stub until the match flow lands).
#include "match/match.h"

void RenderMatch() {}
