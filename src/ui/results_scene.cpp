// The results screen (stub until the screen lands).
#include "ui/results_scene.h"

ResultsScene gResultsScene;

bool ResultsScene::Enter() { return true; }
void ResultsScene::Update() {}
void ResultsScene::Render() {}
bool ResultsScene::Leave() { return true; }
