// The main menu screen (stub until the screen lands).
#include "ui/main_menu_scene.h"

MainMenuScene gMainMenuScene;

bool MainMenuScene::Enter() { return true; }
void MainMenuScene::Update() {}
void MainMenuScene::Render() {}
bool MainMenuScene::Leave() { return true; }
