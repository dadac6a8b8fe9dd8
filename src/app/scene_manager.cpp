// Scene switching, the per-frame dispatch to the running scene and the GL set-up of each new window.
#include "app/scene_manager.h"

#include "app/input_state.h"
#include "app/overlays.h"
#include "gfx/bitmap_font.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/shape_lists.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match/match_view.h"
#include "net/net_match_scene.h"
#include "net/net_menu_scene.h"
#include "net/net_screens.h"
#include "net/net_session.h"
#include "ui/main_menu_scene.h"
#include "ui/results_scene.h"
#include "ui/settings_scene.h"
#include "ui/versus_scene.h"

// SwitchScene is what moves current and previous; UpdateScene and RenderScene look current up
// afresh on every call, so a switch needs no other notice.
SceneManager gSceneManager;

namespace {
struct SceneSteps {
  bool (*enter)();
  void (*update)();
  void (*render)();
  bool (*leave)();
};

// The scene is a template argument, so the lambdas capture nothing and convert to plain function
// pointers.
template <auto& scene>
constexpr SceneSteps StepsOf() {
  return {[] { return scene.Enter(); }, [] { scene.Update(); }, [] { scene.Render(); }, [] { return scene.Leave(); }};
}

// Indexed by SceneId - SCENE_MAIN_MENU.
const SceneSteps SCENES[] = {
    StepsOf<gMainMenuScene>(),
    StepsOf<gSettingsScene>(),
    StepsOf<gVersusScene>(),
    StepsOf<gResultsScene>(),
    {EnterMatch, UpdateMatch, RenderMatch, LeaveMatch},
    {},  // SCENE_BACK
    StepsOf<gNetWaitScene>(),
    StepsOf<gNetLobbyScene>(),
    StepsOf<gNetMatchScene>(),
    StepsOf<gNetMenuScene>(),
};

// Null for ids that name no scene (0 before the first switch, SCENE_BACK).
const SceneSteps* FindScene(int32_t id) {
  // The range test must come first, as it guards the index. SCENE_BACK is 6 and passes it, but its
  // empty row SCENES[5] has a null enter.
  if (id < SCENE_MAIN_MENU || id > SCENE_NET_MENU || SCENES[id - SCENE_MAIN_MENU].enter == nullptr) return nullptr;
  return &SCENES[id - SCENE_MAIN_MENU];
}
}  // namespace

void ResetSceneManager() { gSceneManager = SceneManager{}; }

// The old scene's leave runs while current still names it, and the new scene's enter runs once
// current names the new one.
bool SwitchScene(int32_t id) {
  if (const SceneSteps* old = FindScene(gSceneManager.current)) old->leave();
  int32_t next = id;
  if (id == SCENE_BACK) {
    next = gSceneManager.previous;
  } else {
    // Going back leaves previous alone: from settings (2) with previous 1, SCENE_BACK gives
    // current 1 and previous 1.
    gSceneManager.previous = gSceneManager.current;
  }
  gSceneManager.current = next;
  if (const SceneSteps* scene = FindScene(next)) scene->enter();
  return true;
}

void UpdateScene() {
  HandleHotKeys();
  UpdateNetSession();
  // Looked up after the hot keys and the network session, so a switch made by either decides which
  // scene updates in this frame.
  if (const SceneSteps* scene = FindScene(gSceneManager.current)) scene->update();
}

void RenderScene() {
  if (const SceneSteps* scene = FindScene(gSceneManager.current)) scene->render();
  // The overlays come after the scene so that they are drawn over it.
  if (gSceneManager.showFps) DrawFps();
  if (gSceneManager.showMouseCoords) DrawMouseCoords();
  glFlush();
}

bool GLInit() {
  CreateTextures();
  BuildFont();
  if (!BuildShapeLists()) return false;
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_TEXTURE_2D);
  // Entered only after textures, font and shape lists exist. For a later window current still
  // names the scene that was running, so that scene is left here first.
  SwitchScene(SCENE_MAIN_MENU);
  StartRequestedNetworkPlay();
  return true;
}
