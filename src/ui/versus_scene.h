// The versus screen: each player picks a profile, then "Play !!" hands the two to the match.
#pragma once

#include "ui/profile_picker.h"
#include "ui/ring_animation.h"
#include "ui/widget.h"

struct VersusScene {
  ProfilePicker redPicker;
  ProfilePicker bluePicker;
  MenuButton playButton;
  MenuButton cancelButton;
  SmallButton profilesButton;
  RingAnimation redRing;
  RingAnimation blueRing;

  VersusScene();
  bool Enter();
  void Update();
  void Render();
  bool Leave();

  // Two different human profiles are picked and some key would drive both.
  bool PicksShareAKey() const;
};

extern VersusScene gVersusScene;
