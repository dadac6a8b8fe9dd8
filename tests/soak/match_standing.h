// What a computer match's stand-off is measured by, for both soak tools.
#pragma once

#include <array>
#include <cstdint>

#include "match/match.h"

namespace soak {

using Standing = std::array<int32_t, 8>;

// What changes while a match goes anywhere: where the tanks are and the hit points of tanks and forts.
inline Standing MatchStanding() {
  const Tank* tanks = gMatch.tanks;
  const Fort* forts = gMatch.forts;
  return {tanks[0].x, tanks[0].y, tanks[1].x, tanks[1].y, tanks[0].hp, tanks[1].hp, forts[0].hp, forts[1].hp};
}

}  // namespace soak
