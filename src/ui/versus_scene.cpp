// The versus screen (stub until the screen lands).
#include "ui/versus_scene.h"

VersusScene gVersusScene;

bool VersusScene::Enter() { return true; }
void VersusScene::Update() {}
void VersusScene::Render() {}
bool VersusScene::Leave() { return true; }
