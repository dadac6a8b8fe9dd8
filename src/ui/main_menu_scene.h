// The main menu screen (placeholder until the screen lands).
#pragma once

struct MainMenuScene {
  bool Enter();
  void Update();
  void Render();
  bool Leave();
};

extern MainMenuScene gMainMenuScene;
