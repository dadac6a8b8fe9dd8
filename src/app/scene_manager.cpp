// Scene switching and dispatch (stub until the shell lands).
#include "app/scene_manager.h"

SceneManager gSceneManager;

void ResetSceneManager() { gSceneManager = SceneManager{}; }
bool SwitchScene(int32_t) { return true; }
void UpdateScene() {}
void RenderScene() {}
bool GLInit() { return true; }
