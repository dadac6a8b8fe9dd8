// The match object and its enter and leave steps (stub until the match core lands).
#include "match/match.h"

Match gMatch;

bool EnterMatch() { return true; }
bool LeaveMatch() { return true; }
