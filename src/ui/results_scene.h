// The results screen: a picture of the finished map, then the winner and every profile ranked by matches won, and the
// way to a rematch.
#pragma once

#include <cstdint>

#include "profiles/profile_store.h"
#include "ui/widget.h"

// The map picture's area on the screen and in the snapshot.
constexpr int32_t SNAPSHOT_MAP_LEFT = 20;
constexpr int32_t SNAPSHOT_MAP_TOP = 20;
constexpr int32_t SNAPSHOT_MAP_WIDTH = 600;
constexpr int32_t SNAPSHOT_MAP_HEIGHT = 400;

constexpr int32_t RANKING_ROW_HEIGHT = 20;  // also the scroll units per row
constexpr int32_t RANKING_ROWS_IN_VIEW = 7;

struct ResultsScene {
  MenuButton okButton;
  MenuButton rematchButton;               // the same two players again, on a new map
  Profile ranking[PROFILE_CAPACITY];      // the first count hold the profiles, most matches won first
  int32_t scroll = 0;                     // in units, 20 per row
  uint8_t showSnapshot = 1;               // the map picture is shown, not yet the ranking
  uint8_t snapshotReady = 0;              // the snapshot texture holds this visit's map

  ResultsScene();
  bool Enter();
  void Update();
  void Render();
  bool Leave();

  // Draws the whole map into the back buffer, reads the frame into the snapshot image and makes its texture. False when
  // the snapshot buffer cannot be had; the caller reports it.
  bool BuildSnapshot();
  // A selection with exchanges: equal counts come out in the order the exchanges leave them, not in slot order.
  void RankProfiles();
};

extern ResultsScene gResultsScene;

namespace results_test {
// Makes every later snapshot allocation fail (true) or succeed again (false).
void FailSnapshotAllocation(bool fail);
}  // namespace results_test
