// The menus as a new user meets them in the running game: the main menu, the credits, the versus screen and quitting.
#include <gtest/gtest.h>

#include <vector>

#include "app/scene_manager.h"
#include "harness/harness.h"
#include "profiles/profile_store.h"
#include "ui/main_menu_scene.h"
#include "ui/versus_scene.h"

namespace {

constexpr harness::Rgb POINTER_GREEN = {84, 188, 44};

bool MenuButtonsInPlace() {
  const MainMenuScene& menu = gMainMenuScene;
  return menu.newGameButton.slide == 0 && menu.settingsButton.slide == 0 && menu.creditsButton.slide == 0 &&
         menu.quitButton.slide == 0;
}

// Any clearly visible difference inside a rectangle between two pictures taken of it.
struct Patch {
  int32_t left, top, right, bottom;
  std::vector<harness::Rgb> pixels;

  void Take() {
    pixels.clear();
    for (int32_t y = top; y < bottom; y += 4) {
      for (int32_t x = left; x < right; x += 4) pixels.push_back(harness::PixelAt(x, y));
    }
  }
  bool DiffersFrom(const Patch& other) const {
    for (size_t i = 0; i < pixels.size(); ++i) {
      if (!harness::Near(pixels[i], other.pixels[i], 24)) return true;
    }
    return false;
  }
};

TEST(MenuGame, NewUserOpensTheCreditsAndStartsAMatch) {
  harness::Game game;
  Patch panelArea{0, 0, 364, 322, {}};
  Patch panelOpen = panelArea;
  Patch panelClosed = panelArea;
  game.AnswerBox(IDYES)
      .MoveMouse(320, 200)
      .Frames(3)
      .Expect(MenuButtonsInPlace, "the menu buttons are in place after the first frames")
      .Expect([] { return harness::Near(harness::PixelAt(327, 207), POINTER_GREEN); }, "the pointer is drawn last")
      .Do([&] { panelArea.Take(); })
      .Screenshot("main_menu")
      .Click(500, 360)  // "Autori"
      .Wait(600)
      .Expect([] { return gMainMenuScene.creditsPanel.visible && gMainMenuScene.creditsPanel.slide == 0; },
              "the credits panel is open")
      .Expect([] { return !gMainMenuScene.newGameButton.enabled && !gMainMenuScene.quitButton.enabled; },
              "the buttons are greyed out")
      .Do([&] { panelOpen.Take(); })
      .Expect([&] { return panelOpen.DiffersFrom(panelArea); }, "the credits show over the background")
      .Screenshot("credits_open")
      .Click(200, 200)
      .Frames(2)
      .Expect([] { return !gMainMenuScene.creditsPanel.visible && gMainMenuScene.newGameButton.enabled; },
              "a click on the panel closes the credits")
      .Do([&] { panelClosed.Take(); })
      .Expect([&] { return !panelClosed.DiffersFrom(panelArea); }, "the background is back where the credits were")
      .Click(500, 260)  // "Nova Hra"
      .Wait(600)
      .Expect([] { return gSceneManager.current == SCENE_VERSUS; }, "the versus screen")
      .Expect([] { return !gVersusScene.playButton.enabled; }, "\"Play !!\" waits for two different profiles")
      .Screenshot("versus")
      .Click(240, 160)  // the red picker's right arrow
      .Frames(2)
      .Expect([] { return gVersusScene.redPicker.current == 1 && gVersusScene.playButton.enabled; },
              "red picked the second profile")
      .MoveMouse(500, 365)
      .Frames(2)
      .Screenshot("versus_picked")
      .Click(500, 365)  // "Play !!"
      .Frames(3)
      .Expect([] { return gSceneManager.current == SCENE_MATCH; }, "the match runs")
      .Expect([] { return gProfileStore.playerSlot[0] == 1 && gProfileStore.playerSlot[1] == 0; },
              "red plays the second profile, blue the first");
  EXPECT_EQ(game.Run(), 0);
}

}  // namespace
