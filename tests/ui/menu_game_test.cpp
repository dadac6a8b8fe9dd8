// The menus as a new user meets them in the running game: the main menu, the credits, the versus screen and quitting.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <string>

#include <filesystem>

#include "app/gl_window.h"
#include "app/scene_manager.h"
#include "harness/harness.h"
#include "profiles/profile_store.h"
#include "ui/main_menu_scene.h"
#include "ui/versus_scene.h"

namespace {

// Plays scripted sessions in the running game. A test chains input, waits and checks onto a
// harness::Game, and Run carries the chain out, so the callbacks run later and the locals they
// capture by reference must live until Run returns. Pictures are compared through Patch, which
// samples a rectangle from a freshly redrawn frame by way of ReadRedrawnFrame. One test goes from
// the menu through the credits to a match; the other quits with a writable and an unwritable
// profile file.
constexpr harness::Rgb POINTER_GREEN = {84, 188, 44};

bool MenuButtonsInPlace() {
  const MainMenuScene& menu = gMainMenuScene;
  return menu.newGameButton.slide == 0 && menu.settingsButton.slide == 0 && menu.creditsButton.slide == 0 &&
         menu.quitButton.slide == 0;
}

// The front buffer reads back black after a swap here, so the current frame is drawn again into the back buffer.
template <typename Read>
auto ReadRedrawnFrame(Read read) {
  // The source is switched before drawing and set back to the front buffer after the read, so
  // later reads are not affected. The callback has to return a value, as its result is kept across
  // the switch back, and it should return it by value rather than refer to its own locals.
  harness::ReadPixelsFrom(harness::PixelSource::Back);
  RenderScene();
  auto result = read();
  harness::ReadPixelsFrom(harness::PixelSource::Front);
  return result;
}

std::function<void()> Screenshot(const std::string& name) {
  // The name is captured by copy because the returned function is called after the caller's
  // temporary string is gone. The inner lambda can use references, since it runs at once.
  return [name] { ReadRedrawnFrame([&] { return harness::SaveScreenshot(name); }); };
}

// Any clearly visible difference inside a rectangle between two pictures taken of it.
struct Patch {
  int32_t left, top, right, bottom;
  std::vector<harness::Rgb> pixels;

  // Samples every fourth pixel of every fourth row, with right and bottom excluded. For the 364 by
  // 322 panel area that is 91 columns by 81 rows, 7371 samples; a change that falls between the
  // samples goes unnoticed.
  void Take() {
    pixels = ReadRedrawnFrame([this] {
      std::vector<harness::Rgb> taken;
      for (int32_t y = top; y < bottom; y += 4) {
        for (int32_t x = left; x < right; x += 4) taken.push_back(harness::PixelAt(x, y));
      }
      return taken;
    });
  }
  // Samples are paired by index, so both patches must cover the same rectangle and have been taken
  // already. One pair outside the tolerance of 24 is enough, and a patch that was never taken has
  // no samples and reports no difference.
  bool DiffersFrom(const Patch& other) const {
    for (size_t i = 0; i < pixels.size(); ++i) {
      if (!harness::Near(pixels[i], other.pixels[i], 24)) return true;
    }
    return false;
  }
};

// The inner box's dark floor ends at y 311; below it lies the panel's rim, where no line of text may reach.
bool NoCreditTextOnThePanelRim() {
  constexpr int32_t RIM_TOP = 311;
  constexpr int32_t PANEL_BOTTOM = 322;
  for (int32_t y = RIM_TOP; y < PANEL_BOTTOM; ++y) {
    for (int32_t x = 60; x < 364; ++x) {
      if (harness::Near(harness::PixelAt(x, y), POINTER_GREEN, 40)) return false;
    }
  }
  return true;
}

TEST(MenuGame, NewUserOpensTheCreditsAndStartsAMatch) {
  harness::Game game;
  Patch panelArea{0, 0, 364, 322, {}};
  // Copied while still without pixels, so the three patches share one rectangle and their samples
  // line up.
  Patch panelOpen = panelArea;
  Patch panelClosed = panelArea;
  // The order matters: panelArea is taken before the credits are opened and serves as the
  // reference for both later pictures. The click that closes the credits leaves the pointer inside
  // the area, so it is moved out again before panelClosed is taken. The waits of 600 ms outlast
  // the panel's slide.
  game.AnswerBox(IDYES)
      .MoveMouse(600, 20)  // away from the panel, so the pointer stays out of the compared pictures
      .Frames(3)
      .Expect(MenuButtonsInPlace, "the menu buttons are in place after the first frames")
      .Expect([] { return ReadRedrawnFrame([] { return harness::Near(harness::PixelAt(607, 27), POINTER_GREEN); }); },
              "the pointer is drawn last")
      .Do([&] { panelArea.Take(); })
      .Do(Screenshot("main_menu"), "screenshot main_menu")
      .Click(harness::main_menu::CREDITS)
      .Wait(600)
      .Expect([] { return gMainMenuScene.creditsPanel.visible && gMainMenuScene.creditsPanel.slide == 0; },
              "the credits panel is open")
      .Expect([] { return !gMainMenuScene.newGameButton.enabled && !gMainMenuScene.quitButton.enabled; },
              "the buttons are greyed out")
      .Do([&] { panelOpen.Take(); })
      .Expect([&] { return panelOpen.DiffersFrom(panelArea); }, "the credits show over the background")
      .Do(Screenshot("credits_open"), "screenshot credits_open")
      .Expect(NoCreditTextOnThePanelRim, "the last credit line stays above the panel's bottom rim")
      .Click(30, 200)  // left of the inner box
      .Frames(2)
      .Expect([] { return gMainMenuScene.creditsPanel.visible; }, "a click beside the inner box leaves the credits open")
      .Click(harness::main_menu::CREDITS_PANEL)
      .MoveMouse(600, 20)
      .Frames(2)
      .Expect([] { return !gMainMenuScene.creditsPanel.visible && gMainMenuScene.newGameButton.enabled; },
              "a click on the panel closes the credits")
      .Do([&] { panelClosed.Take(); })
      .Expect([&] { return !panelClosed.DiffersFrom(panelArea); }, "the background is back where the credits were")
      .Click(harness::main_menu::NEW_GAME)
      .Wait(600)
      .Expect([] { return gSceneManager.current == SCENE_VERSUS; }, "the versus screen")
      .Expect([] { return !gVersusScene.playButton.enabled; }, "\"Play !!\" waits for two different profiles")
      .Do(Screenshot("versus"), "screenshot versus")
      .Click(harness::versus::RED_RIGHT_ARROW)
      .Frames(2)
      .Expect([] { return gVersusScene.redPicker.current == 1 && gVersusScene.playButton.enabled; },
              "red picked the second profile")
      .MoveMouse(harness::versus::PLAY)
      .Frames(2)
      .Do(Screenshot("versus_picked"), "screenshot versus_picked")
      .Click(harness::versus::PLAY)
      .Frames(3)
      .Expect([] { return gSceneManager.current == SCENE_MATCH; }, "the match runs")
      .Expect([] { return gProfileStore.playerSlot[0] == 1 && gProfileStore.playerSlot[1] == 0; },
              "red plays the second profile, blue the first");
  EXPECT_EQ(game.Run(), 0);
}

TEST(MenuGame, QuitSavesTheProfilesAndReportsAFailedSave) {
  struct Case {
    const char* name;
    bool profileFileWritable;
  };
  const Case cases[] = {{"writable", true}, {"profile file replaced by a folder", false}};
  for (const Case& c : cases) {
    harness::Game game;
    const std::filesystem::path profileFile = game.Files().ProfilePath();
    // The file is replaced from within the run, after three frames and before the quit button is
    // pressed, so the game starts with an ordinary profile file. A folder at that path cannot be
    // opened for writing, which makes the save fail.
    game.AnswerBox(IDYES).AnswerBox(IDOK).Frames(3).Do([&] {
      if (c.profileFileWritable) return;
      std::filesystem::remove(profileFile);
      std::filesystem::create_directory(profileFile);
    });
    game.MouseDown(harness::main_menu::QUIT)
        .Frames(1)
        .Expect([] { return !gGlWindow.keepRunning; }, "the program ends");
    // The exit code is 0 in both cases: a failed save is reported but does not count as a failed
    // run.
    EXPECT_EQ(game.Run(), 0) << c.name;
    std::vector<std::string> boxes;
    for (const platform_test::MessageBoxRecord& box : platform_test::MessageBoxLog()) {
      // Boxes with other captions are passed over, so only error boxes decide the result.
      if (box.caption == "Chyba") boxes.push_back(box.text);
    }
    if (c.profileFileWritable) {
      EXPECT_TRUE(boxes.empty()) << c.name;
      EXPECT_TRUE(std::filesystem::is_regular_file(profileFile)) << c.name;
    } else {
      EXPECT_EQ(boxes, (std::vector<std::string>{"Nepodarilo sa ulozit profily a nastavenia!"})) << c.name;
    }
  }
}

}  // namespace
