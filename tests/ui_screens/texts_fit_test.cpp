// Every screen in both languages, with each text measured by the bitmap font's widths: a caption stays inside its
// button, label or panel, and no two texts run into each other. Screenshots of each screen are kept for review. The
// match's own labels are measured too, under the pause and the round's banner.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_manager.h"
#include "gfx/bitmap_font.h"
#include "gfx/virtual_screen.h"
#include "harness/harness.h"
#include "match/match.h"
#include "net/net_menu_scene.h"
#include "net/net_screens.h"
#include "profiles/profile_store.h"
#include "text/language.h"
#include "ui/main_menu_scene.h"
#include "ui/results_scene.h"
#include "ui/settings_scene.h"
#include "ui/versus_scene.h"

namespace {

using namespace harness;

// Leads the game through its screens by a script, once per language, and measures the texts drawn
// at each stop. The test body only queues steps on the Game object, and they are played when Run
// is called at the end. While they play, the font records each text it draws into a log shared by
// the steps. At each stop the log is emptied, one frame is drawn, and ExpectTextsFit compares the
// result with the screen's sides, the widgets from ShownWidgets and the other texts.
constexpr float GLYPH_HEIGHT[] = {11.2f, 12.8f};  // by glyph set

// Virtual-screen units with y growing downwards, so top is the smaller number.
struct Box {
  float left, top, right, bottom;
};

// The baseline serves as the bottom edge, so strokes below it are not counted. A text of set 0 on
// baseline 100 reaches from 88.8 to 100.
Box BoxOf(const PlacedText& text) {
  return {text.left, text.baseline - GLYPH_HEIGHT[text.set], text.left + TextWidth(text.text.c_str(), text.set),
          static_cast<float>(text.baseline)};
}

// The comparisons are strict, so boxes that only touch, one ending at 50 where the next begins, do
// not overlap.
bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The widgets the current scene shows, at rest.
std::vector<const Widget*> ShownWidgets() {
  std::vector<const Widget*> widgets;
  // Hidden widgets and those still sliding are left out, as neither can hold a text at its final
  // place.
  const auto add = [&widgets](std::initializer_list<const Widget*> list) {
    for (const Widget* widget : list) {
      if (widget->visible && widget->slide == 0) widgets.push_back(widget);
    }
  };
  // A widget missing from these lists can never own a text, so its caption would go unchecked
  // against its edges. Add new widgets here.
  switch (gSceneManager.current) {
    case SCENE_MAIN_MENU: {
      const MainMenuScene& s = gMainMenuScene;
      add({&s.newGameButton, &s.settingsButton, &s.creditsButton, &s.quitButton, &s.creditsPanel});
      break;
    }
    case SCENE_SETTINGS: {
      const SettingsScene& s = gSettingsScene;
      add({&s.okButton, &s.saveProfileButton, &s.cancelButton, &s.changeButton, &s.soundPanel, &s.gamePanel,
           &s.keyPanel, &s.keyPanel.nameField, &s.profileList, &s.profileList.newLabel, &s.profileList.deleteLabel,
           &s.menuPanel, &s.profilesTab, &s.soundTab, &s.gameTab, &s.soundToggle, &s.musicToggle,
           &s.effectsVolumeLabel, &s.musicVolumeLabel, &s.detailLabel, &s.winsLabel, &s.fortsLabel,
           &s.languageLabel, &s.deleteYesButton, &s.deleteNoButton});
      add({&s.networkViewLabel});
      for (const ClickLabel& field : s.keyPanel.keyFields) add({&field});
      break;
    }
    case SCENE_VERSUS: {
      const VersusScene& s = gVersusScene;
      add({&s.playButton, &s.cancelButton, &s.profilesButton});
      break;
    }
    case SCENE_RESULTS: {
      const ResultsScene& s = gResultsScene;
      add({&s.okButton, &s.rematchButton});
      break;
    }
    case SCENE_NET_MENU: {
      const NetMenuScene& s = gNetMenuScene;
      add({&s.hostButton, &s.joinButton, &s.cancelButton, &s.addressField, &s.portField});
      for (const ClickLabel& row : s.hostRows) add({&row});
      break;
    }
    case SCENE_NET_WAIT:
      add({&gNetWaitScene.cancelButton});
      break;
    // Scenes without a case give an empty list; their texts are checked only against the screen's
    // sides and each other.
    default:
      break;
  }
  return widgets;
}

// The right and bottom edges are excluded, so a point on the border of two adjoining widgets
// belongs to just one.
bool Contains(const Widget& widget, float x, float y) {
  return x >= widget.x && x < widget.x + widget.width && y >= widget.y && y < widget.y + widget.height;
}

// Texts as drawn over the last frames, once each.
void ExpectTextsFit(std::vector<PlacedText> texts, const std::string& screen) {
  // unique drops only neighbouring duplicates, so the order uses the same three fields it
  // compares. A text left in twice would be reported as running into itself.
  std::sort(texts.begin(), texts.end(), [](const PlacedText& a, const PlacedText& b) {
    return std::tie(a.baseline, a.left, a.text) < std::tie(b.baseline, b.left, b.text);
  });
  texts.erase(std::unique(texts.begin(), texts.end(),
                          [](const PlacedText& a, const PlacedText& b) {
                            return a.baseline == b.baseline && a.left == b.left && a.text == b.text;
                          }),
              texts.end());
  // With no texts the loop below would pass without checking anything.
  EXPECT_FALSE(texts.empty()) << screen;
  const std::vector<const Widget*> widgets = ShownWidgets();
  for (size_t i = 0; i < texts.size(); ++i) {
    const Box box = BoxOf(texts[i]);
    const std::string what = screen + ": \"" + texts[i].text + "\"";
    EXPECT_GE(box.left, 0) << what;
    EXPECT_LE(box.right, VIRTUAL_SCREEN_WIDTH) << what;
    // The smallest widget the text starts in is the one it belongs to.
    const Widget* owner = nullptr;
    for (const Widget* widget : widgets) {
      // The point tested lies one unit inside the text's lower left corner, clear of border cases.
      // The smaller area wins, so a label on a panel is held to the label's width, not the
      // panel's.
      if (Contains(*widget, box.left + 1, box.bottom - 1) &&
          (owner == nullptr || widget->width * widget->height < owner->width * owner->height)) {
        owner = widget;
      }
    }
    // A text outside every widget has no owner. For the others only the right edge needs a check,
    // since the left one was used to find the owner.
    if (owner != nullptr) {
      EXPECT_LE(box.right, owner->x + owner->width) << what << " runs out of \"" << owner->caption << "\"";
    }
    // Starting after i compares each pair once and never a text with itself.
    for (size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(Overlap(box, BoxOf(texts[j]))) << what << " runs into \"" << texts[j].text << "\"";
    }
  }
}

class TextsFitTest : public testing::TestWithParam<Language> {};

TEST_P(TextsFitTest, EveryScreensTextsFitTheirPlaces) {
  const std::string code = LanguageCode(GetParam());
  std::vector<PlacedText> log;
  Game game;
  // The screen's name is captured by copy because the step runs long after this call has returned;
  // the log is captured by reference and outlives the run.
  const auto check = [&](const std::string& screen) {
    game.Do([&log] { log.clear(); }, "forget the texts so far")
        .Frames(1)
        .Do([&log, screen, code] { ExpectTextsFit(log, code + " " + screen); }, screen)
        .Screenshot("texts_" + code + "_" + screen);
  };
  game.AnswerBox(IDYES)
      .Do([&log] { bitmap_font_test::RecordTexts(&log); }, "record the texts")
      .Do([] { AddUserProfile("Zuzana Dlhomena", 3, 5); }, "a profile with a long name")
      .Do([] { AddUserProfile("Maximilian Dlhy", 1, 2); }, "another, for the two sides of a match")
      .Do([] { AddUserProfiles(3); }, "enough for a full ranking")
      .MoveMouse(10, 470);
  // The waits let the slides end, since ShownWidgets accepts only widgets at rest.
  game.Wait(800);
  check("main_menu");
  game.Click(main_menu::CREDITS).Wait(800).MoveMouse(10, 470);
  check("credits");
  game.Click(main_menu::CREDITS_PANEL).Wait(800).Click(main_menu::SETTINGS).Wait(800).MoveMouse(10, 470);
  check("settings");
  game.Click(settings::SOUND_TAB).Wait(800).MoveMouse(10, 470);
  check("settings_sound");
  game.Click(settings::GAME_TAB).Wait(800).MoveMouse(10, 470);
  check("settings_game");
  game.Click(settings::PROFILES_TAB).Wait(800).MoveMouse(10, 470);
  check("settings_profiles");
  game.Click(settings::NEW_LABEL).MoveMouse(settings::NAME_FIELD).Wait(800);
  check("profile_form");
  game.Click(settings::OK_BUTTON).Wait(800).Click(settings::ListRow(0)).Click(settings::DELETE_LABEL).Wait(800);
  check("delete_question");
  game.Click(settings::NO_BUTTON).Wait(800).Click(settings::OK_BUTTON).Wait(800).Click(main_menu::NEW_GAME).Wait(800);
  game.Click(versus::BLUE_RIGHT_ARROW).Wait(200).MoveMouse(10, 470);
  check("versus");
  // Taken from the process id so that parallel runs seldom meet on one port: process 12345 gets
  // 42345.
  const std::string port = std::to_string(40000 + getpid() % 10000);
  game.Click(versus::CANCEL).Wait(800).Click(main_menu::NETWORK).Wait(800).MoveMouse(10, 470);
  check("net_menu");
  game.Click(net_menu::PORT_FIELD);
  // Five erasures empty the field whatever port it held, as 65535 has five digits.
  for (int erased = 0; erased < 5; ++erased) game.Press(VK_BACK);
  game.Type(port).Press(VK_RETURN).Click(net_menu::HOST).Wait(800).MoveMouse(10, 470);
  check("net_waiting");
  game.Click(net_menu::CANCEL).Wait(800);
  game.Click(main_menu::NEW_GAME).Wait(800);
  game.Do(
      [] {
        const int32_t keys[KEY_SLOT_COUNT] = {'W', 'S', 'A', 'D', VK_LCONTROL};
        for (const int32_t slot : {2, 3}) std::copy(keys, keys + KEY_SLOT_COUNT, gProfileStore.profiles[slot].keys);
        // The pickers are set to the two profiles that were just given equal keys, so the screen
        // is measured in that state.
        gVersusScene.redPicker.current = 2;
        gVersusScene.bluePicker.current = 3;
      },
      "the two long names, with the same keys");
  game.Wait(200);
  check("versus_same_keys");
  // Shot down in the frame that pauses, so the banner is under the pause's veil too.
  game.Click(versus::PLAY).Wait(500).MoveMouse(10, 470).Do(
      [] {
        // With one win needed, this round decides the match and the results screen follows.
        gMatch.winsNeeded = 1;
        gMatch.tanks[1].hp = 0;
      },
      "blue's tank is shot down in the deciding round");
  game.Press('P');
  check("match_paused");
  // The second press lifts the pause, so the banner is measured without the veil.
  game.Press('P');
  check("round_banner");
  game.Wait(3000).MoveMouse(10, 470);
  check("results_map");
  game.Click(results::OK_BUTTON).Wait(800).MoveMouse(10, 470);
  check("results_ranking");
  game.Do([] { bitmap_font_test::RecordTexts(nullptr); }, "stop recording");
  // The language is global and would otherwise carry over into later tests.
  game.Do([] { gLanguage = Language::Slovak; }, "back to the start's language");
  // Called directly and not queued, so it is in force before the first step plays.
  platform_test::SetSystemLanguage(code);
  EXPECT_EQ(game.Run(), 0);
  // Repeated in case the run ended before its own stop step: the font must not keep a pointer to
  // this local log.
  bitmap_font_test::RecordTexts(nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextsFitTest, testing::Values(Language::Slovak, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                           // This becomes the end of the test's name, where GoogleTest allows only
                           // letters, digits and underscores.
                           return std::string(info.param == Language::Slovak ? "Slovak" : "English");
                         });

}  // namespace
