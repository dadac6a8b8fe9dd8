// The main menu: buttons sliding in, the credits panel opening and closing, the scene switches and quitting.
#include <gtest/gtest.h>

#include "harness/harness.h"

#include <filesystem>
#include <string>

#include "app/gl_window.h"
#include "app/scene_manager.h"
#include "audio/sound_player.h"
#include "platform/test_hooks.h"
#include "profiles/profile_store.h"
#include "ui/main_menu_scene.h"

using namespace harness;

namespace {

// Drives the global main menu scene without a running game: a test sets the pointer state and the
// frame delta, calls Frame to run one Update, and reads the widgets, the effect counts and the
// current scene. SetUp leaves the menu with its buttons in place, no remembered effects and a
// delta of 20, and tests that loop over cases call it again to start each case from that state.
// Slides advance with the frame delta, so the delta decides how many frames a movement takes. The
// derived quit fixture adds a scratch working directory, because the profiles are saved under a
// relative path.
class MainMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    LoadProfiles();
    // At half a unit per millisecond this delta is worth 2500 units against a slide of 200, so the
    // single Frame below puts the buttons in place.
    SetFrameDelta(5000);  // the first frame's delta is the system's up-time
    gSceneManager.current = SCENE_MAIN_MENU;
    menu().Enter();
    Frame();
    // Drops the swishes of the buttons' arrival, so that tests count just the effects they cause
    // themselves.
    ForgetEffects();
    SetFrameDelta(20);
  }

  static void Frame() { gMainMenuScene.Update(); }

  // One press and release at a point, each seen by one frame.
  static void Click(Point at) {
    PressLeft(at);
    Frame();
    ReleaseLeft(at);
    Frame();
  }

  static void OpenCredits() {
    Click(main_menu::CREDITS);
    // The panel has 364 units to slide, so a delta of 400 covers the distance in one frame.
    SetFrameDelta(400);
    Frame();  // slides the panel in
    Frame();
    SetFrameDelta(20);
    ForgetEffects();
  }

  static MainMenuScene& menu() { return gMainMenuScene; }
};

TEST_F(MainMenuTest, FirstFrameBringsEveryButtonInAtOnce) {
  // SetUp has already used up a first frame; the reset makes the next one a first frame again.
  ResetGlobals();
  SetFrameDelta(3600000);
  menu().Enter();
  Frame();
  EXPECT_EQ(CountEffect(SFX_SWISH_IN), 5);
  Frame();
  for (const MenuButton* button :
       {&menu().networkButton, &menu().newGameButton, &menu().settingsButton, &menu().creditsButton,
        &menu().quitButton}) {
    EXPECT_EQ(button->slide, 0) << button->caption;
  }
  EXPECT_EQ(CountEffect(SFX_SWISH_IN), 5);
  EXPECT_FALSE(menu().creditsPanel.visible);
}

TEST_F(MainMenuTest, LaterEntriesSlideTheButtonsInTogether) {
  menu().Enter();
  int frames = 0;
  // Each frame takes 10 units off, the first included: 190 after one frame, 0 after twenty.
  do {
    Frame();
    ++frames;
  } while (menu().quitButton.slide > 0);
  EXPECT_EQ(frames, 20);  // 200 units at 20 / 2 per frame
  EXPECT_EQ(menu().newGameButton.slide, menu().quitButton.slide);
}

TEST_F(MainMenuTest, CreditsOpenGreyingTheButtonsAndSlideInWithASwish) {
  PressLeft(main_menu::CREDITS);
  Frame();
  EXPECT_TRUE(menu().creditsPanel.visible);
  EXPECT_EQ(CountEffect(SFX_SWISH_IN), 1) << "the panel starts sliding in the frame it was revealed";
  for (const MenuButton* button :
       {&menu().networkButton, &menu().newGameButton, &menu().settingsButton, &menu().creditsButton,
        &menu().quitButton}) {
    EXPECT_FALSE(button->enabled) << button->caption;
    EXPECT_EQ(button->slide, 0) << button->caption;
    EXPECT_TRUE(button->visible) << button->caption;
  }
  ReleaseLeft(main_menu::NEW_GAME);
  PressLeft(main_menu::NEW_GAME);  // on "Nova Hra", which ignores the pointer now
  Frame();
  EXPECT_EQ(gSceneManager.current, SCENE_MAIN_MENU);
  EXPECT_FALSE(menu().newGameButton.hover);
}

TEST_F(MainMenuTest, CreditsIgnoreThePointerWhileSliding) {
  PressLeft(main_menu::CREDITS);
  Frame();
  // The press that opened the panel is let go and a new one is held from here on, so what closes
  // the panel later is a press made while it was still sliding.
  ReleaseLeft(main_menu::CREDITS_PANEL);
  PressLeft(main_menu::CREDITS_PANEL);
  // These frames move the panel 340 units; even with the opening frame counted it is 360, still
  // short of 364.
  for (int frame = 0; frame < 17; ++frame) Frame();  // 17 * 20 < 364
  EXPECT_TRUE(menu().creditsPanel.visible);
  Frame();
  Frame();
  EXPECT_FALSE(menu().creditsPanel.visible) << "closed by the held press once in place";
}

TEST_F(MainMenuTest, PressOnTheInnerBoxClosesTheCredits) {
  struct Case {
    int32_t x, y;
    bool closes;
  };
  // The first two points are opposite corners of the inner box and must count as inside. The last
  // three lie to its left, above it and below it.
  const Case cases[] = {{60, 90, true}, {364, 322, true}, {200, 200, true}, {30, 200, false}, {200, 60, false},
                        {200, 330, false}};
  for (const Case& c : cases) {
    SetUp();
    OpenCredits();
    PressLeft({c.x, c.y});
    Frame();
    EXPECT_EQ(!menu().creditsPanel.visible, c.closes) << c.x << "," << c.y;
    EXPECT_EQ(CountEffect(SFX_SWISH_OUT), c.closes ? 1 : 0) << c.x << "," << c.y;
    EXPECT_EQ(menu().settingsButton.enabled != 0, c.closes) << c.x << "," << c.y;
    EXPECT_EQ(menu().settingsButton.slide, 0) << "the buttons come back without sliding";
  }
}

TEST_F(MainMenuTest, ButtonsLeadToTheirScenes) {
  struct Case {
    Point button;
    int32_t scene;
  };
  const Case cases[] = {{main_menu::NEW_GAME, SCENE_VERSUS}, {main_menu::SETTINGS, SCENE_SETTINGS}};
  for (const Case& c : cases) {
    SetUp();
    PressLeft(c.button);
    Frame();
    EXPECT_EQ(gSceneManager.current, c.scene) << c.scene;
  }
}

TEST_F(MainMenuTest, ComingBackShowsTheMenuWithTheCreditsClosed) {
  OpenCredits();
  SwitchScene(SCENE_VERSUS);
  SwitchScene(SCENE_MAIN_MENU);
  // No frame has run since the switch, so these values come from entering the scene alone; 200 is
  // the full distance the buttons have yet to slide.
  EXPECT_FALSE(menu().creditsPanel.visible);
  EXPECT_TRUE(menu().quitButton.enabled);
  EXPECT_EQ(menu().quitButton.slide, 200);
}

class MainMenuQuitTest : public MainMenuTest {
 protected:
  // The directory is changed before the base SetUp, so that loading the profiles already happens
  // in the scratch folder. The message box script and keepRunning are set after it, as it resets
  // the globals.
  void SetUp() override {
    original = std::filesystem::current_path();
    folder = std::filesystem::temp_directory_path() /
             ("durnavel_menu_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    MainMenuTest::SetUp();
    platform_test::ScriptMessageBoxes({1});
    gGlWindow.keepRunning = true;
  }
  void TearDown() override {
    // Has to come before the removal: a process left in a deleted directory could not ask for its
    // current path in the next test.
    std::filesystem::current_path(original);
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path original;
  std::filesystem::path folder;
};

TEST_F(MainMenuQuitTest, QuitSavesTheProfilesAndEnds) {
  // This folder is the one difference in preparation from the failing case below, and it is what
  // lets the save succeed.
  std::filesystem::create_directories("data");
  PressLeft(main_menu::QUIT);
  Frame();
  EXPECT_TRUE(std::filesystem::exists("data/profiles.dat"));
  EXPECT_TRUE(platform_test::MessageBoxLog().empty());
  EXPECT_FALSE(gGlWindow.keepRunning);
}

TEST_F(MainMenuQuitTest, FailedSaveIsReportedAndTheProgramEndsAnyway) {
  PressLeft(main_menu::QUIT);  // no data folder: the profile file cannot be written
  Frame();
  // An ASSERT, because the next line indexes the first record and must not run on an empty log.
  ASSERT_EQ(platform_test::MessageBoxLog().size(), 1u);
  const platform_test::MessageBoxRecord& box = platform_test::MessageBoxLog()[0];
  EXPECT_EQ(box.text, "Nepodarilo sa ulozit profily a nastavenia!");
  EXPECT_EQ(box.caption, "Chyba");
  EXPECT_TRUE(box.type & MB_ICONERROR);
  EXPECT_FALSE(gGlWindow.keepRunning);
}

}  // namespace
