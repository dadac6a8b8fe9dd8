// The main menu: five sliding buttons on the right and the credits panel they open.
#pragma once

#include "ui/widget.h"

struct MainMenuScene {
  MenuButton networkButton;  // the way into network play, with a face of its own
  MenuButton newGameButton;
  MenuButton settingsButton;
  MenuButton creditsButton;
  MenuButton quitButton;
  Panel creditsPanel;

  MainMenuScene();
  bool Enter();
  void Update();
  void Render();
  bool Leave();
};

extern MainMenuScene gMainMenuScene;
