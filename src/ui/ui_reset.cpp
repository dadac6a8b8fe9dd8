// The menu screens' program-start state, on demand.
#include "ui/ui_reset.h"

#include <cstring>
#include <memory>

#include "ui/main_menu_scene.h"
#include "ui/results_scene.h"
#include "ui/settings_scene.h"
#include "ui/versus_scene.h"

namespace {

// As a global starts: zero-filled, then constructed. The screens' constructors leave some bytes to that zero fill (the
// ranking's key names, padding), which an assignment from a new screen would fill with whatever was on the stack.
template <typename Scene>
void Rebuild(Scene& scene) {
  std::destroy_at(&scene);
  std::memset(static_cast<void*>(&scene), 0, sizeof(Scene));
  std::construct_at(&scene);
}

}  // namespace

void ResetUiModule() {
  Rebuild(gMainMenuScene);
  Rebuild(gSettingsScene);
  Rebuild(gVersusScene);
  Rebuild(gResultsScene);
  results_test::FailSnapshotAllocation(false);
}
