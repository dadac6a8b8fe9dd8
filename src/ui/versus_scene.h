// The versus screen (placeholder until the screen lands).
#pragma once

struct VersusScene {
  bool Enter();
  void Update();
  void Render();
  bool Leave();
};

extern VersusScene gVersusScene;
