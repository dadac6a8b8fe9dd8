// Which scene runs, the switch between scenes, the per-frame dispatch and the per-window GL set-up.
#pragma once

#include <cstdint>

enum SceneId : int32_t {
  SCENE_NONE = 0,
  SCENE_MAIN_MENU = 1,
  SCENE_SETTINGS = 2,
  SCENE_VERSUS = 3,
  SCENE_RESULTS = 4,
  SCENE_MATCH = 5,
  SCENE_BACK = 6,  // a request to return to the previous scene; never stored as current
  SCENE_NET_WAIT = 7,   // a host waiting for a player, a joiner connecting
  SCENE_NET_LOBBY = 8,  // both machines connected: each picks its own profile
  SCENE_NET_MATCH = 9,  // a match stepped in lockstep with the other machine
  SCENE_NET_MENU = 10,  // host or join: the way into network play
};

struct SceneManager {
  int32_t current = SCENE_NONE;
  int32_t previous = SCENE_NONE;
  bool showFps = false;
  bool showMouseCoords = false;
};

extern SceneManager gSceneManager;

void ResetSceneManager();
bool SwitchScene(int32_t id);
void UpdateScene();
void RenderScene();
bool GLInit();
