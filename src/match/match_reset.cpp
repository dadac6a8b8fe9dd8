// The match module's program-start state, on demand.
#include "match/match_reset.h"

#include <memory>

#include "match/changed_cells.h"
#include "match/match.h"
#include "match/match_view.h"
#include "match/projectile.h"
#include "match/terrain_map.h"
#include "match/view_cells.h"
#include "match/view_texture.h"

void ResetMatchModule() {
  // Rebuilt in place: the destructor frees the map, the shot queues and the tanks' quadrics, the constructor makes the
  // record the program starts with.
  std::destroy_at(&gMatch);
  std::construct_at(&gMatch);
  gShotSpin = SHOT_SPIN_AT_START;
  gViewCellsPath = VIEW_CELLS_PATH_AT_START;
  DeleteViewTextures();
  ForgetChangedCells();
  ForgetMatchLabels();
  gOwnNetworkView = 0;
  terrain_test::FailAllocation(false);
}
