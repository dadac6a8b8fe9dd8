// The results screen (placeholder until the screen lands).
#pragma once

#include "profiles/profile.h"

struct ResultsScene {
  Profile winner = {};  // written by the match when it is decided
  bool Enter();
  void Update();
  void Render();
  bool Leave();
};

extern ResultsScene gResultsScene;
