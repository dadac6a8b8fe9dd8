// The main menu: four sliding buttons on the right and the credits panel they open.
#pragma once

#include "ui/widget.h"

struct MainMenuScene {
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
