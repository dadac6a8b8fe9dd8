// The four keys that work in every scene: F5 quits, F1 toggles the display mode, F2 and F3 the two overlays.
#include "app/input_state.h"
#include "app/scene_manager.h"
#include "app/shell.h"

void HandleHotKeys() {
  // Unlatched: a held F5 asks again every frame until the loop ends, which is harmless.
  if (KeyIsDown(VK_F5)) RequestQuit();
  if (TakeKeyPress(VK_F1)) RequestDisplayToggle();
  if (TakeKeyPress(VK_F2)) gSceneManager.showFps = !gSceneManager.showFps;
  if (TakeKeyPress(VK_F3)) gSceneManager.showMouseCoords = !gSceneManager.showMouseCoords;
}
