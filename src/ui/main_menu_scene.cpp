// The main menu: network game, new game, settings, credits and quit (which saves the profiles first).
#include "ui/main_menu_scene.h"

#include <array>
#include <cstdint>

#include "app/frame_clock.h"
#include "app/overlays.h"
#include "app/scene_manager.h"
#include "app/shell.h"
#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "platform/services.h"
#include "platform/win32.h"
#include "profiles/profile_store.h"
#include "text/language.h"
#include "ui/backdrop.h"

// Runs the title menu as one global scene. Enter refreshes the captions and slides the buttons in,
// Update turns presses into a scene switch, the credits panel or a quit, and Render draws from
// back to front. Opening the credits disables the five buttons and closing them enables the
// buttons again, so the menu does not react underneath the panel.
MainMenuScene gMainMenuScene;

namespace {

constexpr int32_t CREDITS_TEXT_X = 60;  // inside the panel's inner box, travelling with its slide

// Holds the text's id, not the text itself, so the credits follow the current language each time
// they are drawn.
struct CreditLine {
  int32_t baseline;
  uint8_t glyphSet;
  Colour colour;
  Text text;
};

constexpr Colour TITLE_RED = {200, 10, 10};
constexpr Colour HEADING_GREEN = POINTER_GREEN;
constexpr Colour NAME_WHITE = {200, 200, 200};

// Rows are 16 apart, with 20 after the title and 20 before the font line (260 to 280).
constexpr CreditLine CREDIT_LINES[] = {
    {112, GLYPH_SET_SMALL, TITLE_RED, Text::CreditsTitle},
    {132, GLYPH_SET_LARGE, HEADING_GREEN, Text::CreditsProgramming},
    {148, GLYPH_SET_LARGE, NAME_WHITE, Text::CreditsTeam},
    {164, GLYPH_SET_LARGE, NAME_WHITE, Text::CreditsContributors},
    {180, GLYPH_SET_LARGE, HEADING_GREEN, Text::CreditsTwoPlayers},
    {196, GLYPH_SET_LARGE, HEADING_GREEN, Text::CreditsOneKeyboard},
    {212, GLYPH_SET_LARGE, HEADING_GREEN, Text::CreditsBuiltOn},
    {228, GLYPH_SET_LARGE, NAME_WHITE, Text::CreditsSdl},
    {244, GLYPH_SET_LARGE, NAME_WHITE, Text::CreditsMesa},
    {260, GLYPH_SET_LARGE, NAME_WHITE, Text::CreditsTools},
    {280, GLYPH_SET_LARGE, HEADING_GREEN, Text::CreditsFont},
    {296, GLYPH_SET_LARGE, HEADING_GREEN, Text::CreditsPictures},
    {312, GLYPH_SET_LARGE, HEADING_GREEN, Text::CreditsEmoji},  // 316 would rest on the box's bottom edge
};

// Enter, Render and SetButtonsEnabled reach the buttons through this list alone: one left out
// would not be shown, drawn or disabled with the rest. The pointers lead into the scene passed in
// and live as long as it does.
std::array<MenuButton*, 5> MenuButtons(MainMenuScene& scene) {
  return {&scene.networkButton, &scene.newGameButton, &scene.settingsButton, &scene.creditsButton, &scene.quitButton};
}

// The buttons stay drawn and keep their slide; only their reaction to the pointer changes.
void SetButtonsEnabled(MainMenuScene& scene, bool enabled) {
  for (MenuButton* button : MenuButtons(scene)) button->enabled = enabled;
}

// A failed save is reported but does not stop the quit.
void SaveAndQuit() {
  if (!SaveProfiles()) {
    GameMessageBox(nullptr, Tr(Text::BoxProfilesNotSaved), Tr(Text::BoxErrorCaption), MB_OK | MB_ICONERROR);
  }
  RequestQuit();
}

// In the current language: each visit takes up a language chosen since the last.
void SetCaptions(MainMenuScene& scene) {
  SetCaption(scene.networkButton, Tr(Text::MenuNetwork));
  SetCaption(scene.newGameButton, Tr(Text::MenuNewGame));
  SetCaption(scene.settingsButton, Tr(Text::MenuSettings));
  SetCaption(scene.creditsButton, Tr(Text::MenuCredits));
  SetCaption(scene.quitButton, Tr(Text::MenuQuit));
  SetCaption(scene.creditsPanel, Tr(Text::CreditsPanel));
}

void DrawCredits(const Panel& panel) {
  for (const CreditLine& line : CREDIT_LINES) {
    SetColour(line.colour);
    // The slide is subtracted so that the text moves with the panel: at slide 100 it starts at 60
    // - 100 = -40, past the left edge, and at slide 0 it rests at 60.
    PrintText(CREDITS_TEXT_X - panel.slide, line.baseline, Tr(line.text), line.glyphSet);
  }
}

}  // namespace

MainMenuScene::MainMenuScene() {
  InitWidget(networkButton, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(networkButton, BUTTON_COLUMN_X, 200);
  InitWidget(newGameButton, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(newGameButton, BUTTON_COLUMN_X, 250);
  InitWidget(settingsButton, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(settingsButton, BUTTON_COLUMN_X, 300);
  InitWidget(creditsButton, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(creditsButton, BUTTON_COLUMN_X, 350);
  InitWidget(quitButton, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(quitButton, BUTTON_COLUMN_X, LOWER_BUTTON_Y);
  InitWidget(creditsPanel, PANEL_WIDTH, PANEL_HEIGHT);
  PlaceWidget(creditsPanel, 0, 0);
  // This runs while globals are being constructed. gLanguage has a constant initialiser, so it is
  // already Slovak by then; Enter sets the captions again for the language in use.
  SetCaptions(*this);
}

bool MainMenuScene::Enter() {
  SetCaptions(*this);
  for (MenuButton* button : MenuButtons(*this)) ShowWidget(*button, true, true, true);
  // Hidden but enabled, because opening the credits sets only the visible flag. This also closes a
  // panel left open on an earlier visit.
  ShowWidget(creditsPanel, false, true, true);
  return true;
}

// Every step runs even after a switch or quit request: the click latch keeps one press from acting twice.
void MainMenuScene::Update() {
  UpdateMusic(MUSIC_TITLE, gFrameClock.frameDelta);
  if (UpdateMenuButton(networkButton)) SwitchScene(SCENE_NET_MENU);
  if (UpdateMenuButton(newGameButton)) SwitchScene(SCENE_VERSUS);
  if (UpdateMenuButton(settingsButton)) SwitchScene(SCENE_SETTINGS);
  if (UpdateMenuButton(creditsButton)) {
    creditsPanel.visible = 1;
    SetButtonsEnabled(*this, false);
  }
  if (UpdateMenuButton(quitButton)) SaveAndQuit();
  // Hiding the panel and enabling the buttons belong together: without the second step the menu
  // would stay dead after the credits close.
  if (UpdatePanel(creditsPanel)) {
    creditsPanel.visible = 0;
    SetButtonsEnabled(*this, true);
  }
}

void MainMenuScene::Render() {
  // Goes first because it covers the whole screen and would paint over anything drawn earlier.
  DrawBackdrop(IMG_BACKGROUND_MENU);
  for (MenuButton* button : MenuButtons(*this)) {
    // Picked out by address, since the list holds plain button pointers and only this one has its
    // own pair of images.
    if (button == &networkButton) {
      DrawMenuButtonWithFaces(*button, IMG_BUTTON_NETWORK, IMG_BUTTON_NETWORK_SELECT);
    } else {
      DrawMenuButton(*button);
    }
  }
  DrawPanel(creditsPanel);
  // DrawCredits does not look at the visible flag itself, so without this test the text would
  // appear over the menu with no panel behind it.
  if (creditsPanel.visible) DrawCredits(creditsPanel);
  // Last, so that the pointer lies over the buttons and the credits.
  DrawCursor();
}

// Nothing to undo here: the next Enter shows the buttons and hides the panel, whatever state they
// were left in.
bool MainMenuScene::Leave() { return true; }
