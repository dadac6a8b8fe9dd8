// The versus screen: two profile pickers, the hand-over of the chosen profiles and the way to the profile editor.
#include "ui/versus_scene.h"

#include "app/frame_clock.h"
#include "app/overlays.h"
#include "app/scene_manager.h"
#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"
#include "profiles/profile_store.h"
#include "text/language.h"
#include "ui/backdrop.h"
#include "ui/settings_scene.h"
#include "ui/standard_keys.h"

// Turns two picked slots of the profile store into the two players of a match. The constructor
// lays the widgets out once and leaves the buttons hidden and disabled, so Enter has to run before
// Update or Render has buttons to work with. The pickers' current slots are the state the methods
// share: Update compares them to enable "Play !!" and passes them to ChoosePlayer, while Render
// asks PicksShareAKey whether to print the warning.
VersusScene gVersusScene;

namespace {

constexpr Colour SAME_KEYS_COLOUR = {250, 188, 44};
constexpr int32_t SAME_KEYS_BASELINE = 342;  // just above "Play !!"

constexpr Colour RED_PLAYER_TEXT = {250, 0, 0};
constexpr Colour BLUE_PLAYER_TEXT = {0, 0, 250};
constexpr Colour VERSUS_GREEN = {0, 250, 0};

constexpr int32_t PICKER_TOP = 90;
// The second column lies 320 right of the first for pickers (60 to 380) and rings (100 to 420),
// but 315 for titles (110 to 425).
constexpr int32_t PICKER_LEFT[2] = {60, 380};  // by player
constexpr int32_t PROFILES_BUTTON_LEFT = 50;
constexpr int32_t PROFILES_BUTTON_TOP = 390;
constexpr int32_t RING_LEFT[2] = {100, 420};
constexpr int32_t RING_TOP[2] = {220, 222};
constexpr int32_t PLAYER_TITLE_X[2] = {110, 425};
constexpr int32_t PLAYER_TITLE_Y = 70;
constexpr int32_t VERSUS_TITLE_Y = 120;

void SetCaptions(VersusScene& scene) {
  SetCaption(scene.playButton, Tr(Text::VersusPlay));
  SetCaption(scene.cancelButton, Tr(Text::VersusCancel));
  SetCaption(scene.profilesButton, Tr(Text::VersusProfiles));
}

}  // namespace

VersusScene::VersusScene() {
  InitProfilePicker(redPicker, PICKER_LEFT[RED_PLAYER], PICKER_TOP);
  InitProfilePicker(bluePicker, PICKER_LEFT[BLUE_PLAYER], PICKER_TOP);
  InitWidget(playButton, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(playButton, BUTTON_COLUMN_X, UPPER_BUTTON_Y);
  InitWidget(cancelButton, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(cancelButton, BUTTON_COLUMN_X, LOWER_BUTTON_Y);
  InitWidget(profilesButton, SMALL_BUTTON_WIDTH, SMALL_BUTTON_HEIGHT);
  PlaceWidget(profilesButton, PROFILES_BUTTON_LEFT, PROFILES_BUTTON_TOP);
  InitRing(redRing, 0, 0);
  PlaceRing(redRing, RING_LEFT[RED_PLAYER], RING_TOP[RED_PLAYER]);
  InitRing(blueRing, 0, 0);
  PlaceRing(blueRing, RING_LEFT[BLUE_PLAYER], RING_TOP[BLUE_PLAYER]);
  // Comes last because PlaceWidget writes a caption too and would overwrite these.
  SetCaptions(*this);
}

// Every visit starts with the first built-in profile on both sides, so "Play !!" starts greyed out.
bool VersusScene::Enter() {
  // SetCaption copies the text into the widget, so a changed language reaches the buttons only
  // when this runs again.
  SetCaptions(*this);
  ShowWidget(playButton, true, true, true);
  ShowWidget(cancelButton, true, true, true);
  // A small button slides by its height; ShowWidget would start it at its width, and the swish
  // plays only when slide equals the travel.
  ShowSmallButton(profilesButton, true, true, true);
  ShowPicker(redPicker, true, true);
  ShowPicker(bluePicker, true, true);
  // Has to follow ShowPicker, which sets current to the picker's resetValue.
  redPicker.current = 0;
  bluePicker.current = 0;
  ResetRing(redRing);
  ResetRing(blueRing);
  return true;
}

void VersusScene::Update() {
  UpdateMusic(MUSIC_TITLE, gFrameClock.frameDelta);
  if (UpdateMenuButton(playButton)) {
    // The match's enter step binds the tanks to these copies, so they are made before the switch.
    ChoosePlayer(BLUE_PLAYER, bluePicker.current);
    ChoosePlayer(RED_PLAYER, redPicker.current);
    SwitchScene(SCENE_MATCH);
  }
  // Set between the button's update and the pickers': the button sees the previous frame's choice.
  playButton.enabled = redPicker.current != bluePicker.current;
  // One press can trigger only one of the three buttons, since the first to take it sets the
  // latch. A click does not end the update: the rest still runs after SwitchScene.
  if (UpdateMenuButton(cancelButton)) SwitchScene(SCENE_MAIN_MENU);
  if (UpdateSmallButton(profilesButton)) OpenSettingsOnProfiles();
  UpdateProfilePicker(redPicker);
  UpdateProfilePicker(bluePicker);
  TickRing(redRing);
  TickRing(blueRing);
}

void VersusScene::Render() {
  DrawBackdrop(IMG_BACKGROUND_PLAY);
  DrawMenuButton(playButton);
  DrawMenuButton(cancelButton);
  DrawSmallButton(profilesButton);
  DrawProfilePicker(redPicker);
  DrawProfilePicker(bluePicker);
  DrawRing(redRing);
  DrawRing(blueRing);
  SetColour(RED_PLAYER_TEXT);
  PrintText(PLAYER_TITLE_X[RED_PLAYER], PLAYER_TITLE_Y, Tr(Text::VersusRedPlayer), GLYPH_SET_SMALL);
  SetColour(BLUE_PLAYER_TEXT);
  PrintText(PLAYER_TITLE_X[BLUE_PLAYER], PLAYER_TITLE_Y, Tr(Text::VersusBluePlayer), GLYPH_SET_SMALL);
  SetColour(VERSUS_GREEN);
  PrintCentered(0, VERSUS_TITLE_Y, VIRTUAL_SCREEN_WIDTH, Tr(Text::VersusTitle), GLYPH_SET_LARGE);
  // Only a warning: "Play !!" stays enabled, as Update looks at nothing but whether the slots
  // differ.
  if (PicksShareAKey()) {
    SetColour(SAME_KEYS_COLOUR);
    // Centred on the button's resting place without its slide, so the text stands still while the
    // button moves in.
    PrintCentered(playButton.x, SAME_KEYS_BASELINE, MENU_BUTTON_WIDTH, Tr(Text::VersusSameKeys), GLYPH_SET_SMALL);
  }
  DrawCursor();
}

bool VersusScene::PicksShareAKey() const {
  // A human profile with keys set would clash with itself, and "Play !!" is greyed out for equal
  // picks anyway.
  if (redPicker.current == bluePicker.current) return false;
  const Profile& red = gProfileStore.profiles[redPicker.current];
  const Profile& blue = gProfileStore.profiles[bluePicker.current];
  // The computer drives without keys.
  return !red.isComputer && !blue.isComputer && SharesAKey(red.keys, blue.keys);
}

// Nothing to undo, as Enter resets the buttons, pickers and rings on the next visit.
bool VersusScene::Leave() { return true; }
