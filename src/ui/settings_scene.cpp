// The settings screen: its widgets, the tab switching, the sound switches and volumes, and the game options the next
// match reads.
#include "ui/settings_scene.h"

#include <array>
#include <cstdio>

#include "app/frame_clock.h"
#include "app/overlays.h"
#include "app/scene_manager.h"
#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "match/match.h"
#include "match/match_view.h"
#include "text/language.h"
#include "ui/backdrop.h"
#include "ui/profile_editor.h"

// Runs the settings screen as a set of panels that share one place on the left, with a menu panel
// of tabs on the right choosing which of them is open. A tab click hides the other panels and arms
// the slide of its own; the panel's update then moves it in and brings up its option labels once
// it stands still. A click on an option writes straight into the sound player, the match or the
// global language and view settings, then rewrites the caption from the new value, so there is
// nothing to apply or undo on leaving. The profile editor works on the same scene object through
// its own two update steps, and the tabs stay disabled while the menu panel is.
SettingsScene gSettingsScene;

namespace {

constexpr int32_t LABEL_WIDTH = 190;
constexpr int32_t LABEL_HEIGHT = 20;

// The cell size doubles as the key: the current step is found by comparing it with
// gMatch.cellSize, so no two entries may share one.
struct DetailStep {
  int32_t cellSize;
  Text caption;
};

// In click order; a click moves to the next entry, the last wraps to the first.
constexpr DetailStep DETAIL_STEPS[] = {{5, Text::SettingsDetailMedium},
                                       {2, Text::SettingsDetailGood},
                                       {1, Text::SettingsDetailHigh},
                                       {10, Text::SettingsDetailLow}};

struct OptionText {
  int32_t x;
  int32_t baseline;
  Text text;
};

// Each baseline is 20 below the top of its label in the constructor, 110 against 90 for the first,
// so the text and its value share a line. Move both together.
constexpr OptionText SOUND_TEXTS[] = {{60, 110, Text::SettingsSounds},
                                      {60, 135, Text::SettingsMusic},
                                      {60, 160, Text::SettingsEffectsVolume},
                                      {60, 185, Text::SettingsMusicVolume}};
constexpr OptionText GAME_TEXTS[] = {{60, 110, Text::SettingsMapDetail},
                                     {60, 135, Text::SettingsWinsNeeded},
                                     {60, 160, Text::SettingsForts},
                                     {60, 185, Text::SettingsLanguage},
                                     {60, 210, Text::SettingsNetworkView}};

void InitButton(MenuButton& button, int32_t y) {
  InitWidget(button, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(button, BUTTON_COLUMN_X, y);
}

// No caption is given here; SetCaptions and ShowVolume supply them when the screen is entered.
void InitLabel(ClickLabel& label, int32_t x, int32_t y) {
  InitWidget(label, 0, 0);
  PlaceWidget(label, x, y);
  ResizeWidget(label, LABEL_WIDTH, LABEL_HEIGHT);
}

void ShowSoundCaption(ClickLabel& toggle) {
  SetCaption(toggle, Tr(gSoundPlayer.soundOn ? Text::SettingsSoundsOn : Text::SettingsSoundsOff));
}

void ShowMusicCaption(ClickLabel& toggle) {
  SetCaption(toggle, Tr(gSoundPlayer.musicOn ? Text::SettingsMusicOn : Text::SettingsMusicOff));
}

// A cell size that is not in the table leaves the caption as it was.
void ShowDetailCaption(ClickLabel& label) {
  for (const DetailStep& step : DETAIL_STEPS) {
    if (step.cellSize == gMatch.cellSize) SetCaption(label, Tr(step.caption));
  }
}

void ShowWinsCaption(ClickLabel& label) {
  char text[CAPTION_SIZE];
  std::snprintf(text, sizeof text, "%d", gMatch.winsNeeded);
  SetCaption(label, text);
}

void ShowFortsCaption(ClickLabel& label) {
  SetCaption(label, Tr(gMatch.destructibleForts ? Text::SettingsFortsOn : Text::SettingsFortsOff));
}

void ShowNetworkViewCaption(ClickLabel& label) {
  SetCaption(label, Tr(gOwnNetworkView != 0 ? Text::SettingsNetworkViewOwn : Text::SettingsNetworkViewBoth));
}

// From the current language and option values, which may have been read from the settings file or changed since.
void SetCaptions(SettingsScene& scene) {
  SetCaption(scene.okButton, Tr(Text::SettingsOk));
  SetCaption(scene.saveProfileButton, Tr(Text::SettingsSaveProfile));
  SetCaption(scene.cancelButton, Tr(Text::SettingsCancel));
  SetCaption(scene.changeButton, Tr(Text::SettingsChange));
  SetCaption(scene.soundPanel, Tr(Text::SettingsSoundPanel));
  SetCaption(scene.gamePanel, Tr(Text::SettingsGamePanel));
  SetCaption(scene.keyPanel, Tr(Text::EditorNewProfilePanel));
  SetCaption(scene.profileList, Tr(Text::EditorProfilesPanel));
  SetCaption(scene.profileList.newLabel, Tr(Text::EditorNew));
  SetCaption(scene.profileList.deleteLabel, Tr(Text::EditorDelete));
  SetCaption(scene.profilesTab, Tr(Text::SettingsProfilesTab));
  SetCaption(scene.soundTab, Tr(Text::SettingsSoundTab));
  SetCaption(scene.gameTab, Tr(Text::SettingsGameTab));
  SetCaption(scene.deleteYesButton, Tr(Text::EditorDeleteYes));
  SetCaption(scene.deleteNoButton, Tr(Text::EditorDeleteNo));
  ShowSoundCaption(scene.soundToggle);
  ShowMusicCaption(scene.musicToggle);
  ShowDetailCaption(scene.detailLabel);
  ShowWinsCaption(scene.winsLabel);
  ShowFortsCaption(scene.fortsLabel);
  ShowNetworkViewCaption(scene.networkViewLabel);
  // Each language by its own name, so a player who cannot read the current one still finds theirs.
  SetCaption(scene.languageLabel, Tr(Text::SettingsLanguageName));
}

// These arrays hold pointers into the scene and are built anew on each call. A label added to a
// group is then shown, hidden and drawn with it, but its click still needs its own line in the
// group's update.
std::array<ClickLabel*, 3> Tabs(SettingsScene& scene) { return {&scene.profilesTab, &scene.soundTab, &scene.gameTab}; }
std::array<ClickLabel*, 4> SoundOptions(SettingsScene& scene) {
  return {&scene.soundToggle, &scene.musicToggle, &scene.effectsVolumeLabel, &scene.musicVolumeLabel};
}
std::array<ClickLabel*, 5> GameOptions(SettingsScene& scene) {
  return {&scene.detailLabel, &scene.winsLabel, &scene.fortsLabel, &scene.languageLabel, &scene.networkViewLabel};
}

template <size_t N>
void ShowAll(const std::array<ClickLabel*, N>& labels, bool visible, bool enabled) {
  for (ClickLabel* label : labels) ShowWidget(*label, visible, enabled, false);
}

template <size_t N>
void DrawAll(const std::array<ClickLabel*, N>& labels) {
  for (const ClickLabel* label : labels) DrawClickLabel(*label);
}

// Both conditions are needed: a hidden panel may have no slide left, and a visible one may still
// be moving. Text and labels have fixed positions, so they may appear only once this holds.
bool InPlace(const Widget& widget) { return widget.visible && widget.slide == 0; }

void ToggleSound(ClickLabel& toggle) {
  gSoundPlayer.soundOn = !gSoundPlayer.soundOn;
  ShowSoundCaption(toggle);
}

// The title music stops or starts in the frame of the click.
void ToggleMusic(ClickLabel& toggle) {
  gSoundPlayer.musicOn = !gSoundPlayer.musicOn;
  ShowMusicCaption(toggle);
  if (gSoundPlayer.musicOn) {
    UpdateMusic(MUSIC_TITLE, gFrameClock.frameDelta);
  } else {
    StopMusic(MUSIC_TITLE);
  }
}

// The step itself is shown, not a percentage.
void ShowVolume(ClickLabel& label, int32_t step) {
  char text[CAPTION_SIZE];
  std::snprintf(text, sizeof text, "%d", step);
  SetCaption(label, text);
}

// One step louder per click, and from the loudest back to silence; heard at once, in what is playing.
void StepVolume(ClickLabel& label, int32_t& step) {
  step = step >= VOLUME_STEP_MAX ? 0 : step + 1;
  ShowVolume(label, step);
  ApplyVolumes();
}

// Cell size 5 goes to 2, then 1, then 10 and back to 5. A size that is not in the table keeps next
// at 0, so the click selects the first entry, 5.
void StepDetail(ClickLabel& label) {
  size_t next = 0;
  for (size_t i = 0; i < std::size(DETAIL_STEPS); ++i) {
    if (DETAIL_STEPS[i].cellSize == gMatch.cellSize) next = (i + 1) % std::size(DETAIL_STEPS);
  }
  gMatch.cellSize = DETAIL_STEPS[next].cellSize;
  ShowDetailCaption(label);
}

void StepWins(ClickLabel& label) {
  // Wraps to 1 rather than 0, so a match always needs at least one win after a click.
  gMatch.winsNeeded = gMatch.winsNeeded >= MAX_WINS_NEEDED ? 1 : gMatch.winsNeeded + 1;
  ShowWinsCaption(label);
}

void ToggleForts(ClickLabel& label) {
  gMatch.destructibleForts = !gMatch.destructibleForts;
  ShowFortsCaption(label);
}

// The whole screen speaks the new language from this frame on, its background's words included.
void StepLanguage(SettingsScene& scene) {
  gLanguage = static_cast<Language>((static_cast<int32_t>(gLanguage) + 1) % LANGUAGE_COUNT);
  SetCaptions(scene);
  LoadWordedPictures(LanguageCode(gLanguage));
}

void UpdateSoundPanel(SettingsScene& scene) {
  UpdatePanel(scene.soundPanel);
  // While the panel is hidden or sliding, its labels are neither shown nor asked for clicks.
  if (!InPlace(scene.soundPanel)) return;
  // Every frame, so the switches appear exactly when the panel is in place.
  ShowAll(SoundOptions(scene), true, true);
  if (UpdateClickLabel(scene.soundToggle)) ToggleSound(scene.soundToggle);
  if (UpdateClickLabel(scene.musicToggle)) ToggleMusic(scene.musicToggle);
  if (UpdateClickLabel(scene.effectsVolumeLabel)) StepVolume(scene.effectsVolumeLabel, gSoundPlayer.effectsVolume);
  if (UpdateClickLabel(scene.musicVolumeLabel)) StepVolume(scene.musicVolumeLabel, gSoundPlayer.musicVolume);
}

void UpdateGamePanel(SettingsScene& scene) {
  UpdatePanel(scene.gamePanel);
  // The game labels overlap the places of the sound labels, so this check also keeps a click from
  // reaching options of a panel that is not open.
  if (!InPlace(scene.gamePanel)) return;
  ShowAll(GameOptions(scene), true, true);
  if (UpdateClickLabel(scene.detailLabel)) StepDetail(scene.detailLabel);
  if (UpdateClickLabel(scene.winsLabel)) StepWins(scene.winsLabel);
  if (UpdateClickLabel(scene.fortsLabel)) ToggleForts(scene.fortsLabel);
  if (UpdateClickLabel(scene.languageLabel)) StepLanguage(scene);
  if (UpdateClickLabel(scene.networkViewLabel)) {
    // Any value other than 0 counts as on and is switched to 0, which leaves only 0 or 1 after a
    // click.
    gOwnNetworkView = gOwnNetworkView != 0 ? 0 : 1;
    ShowNetworkViewCaption(scene.networkViewLabel);
  }
}

// Hidden here always means hidden and disabled, with the slide armed for the next show.
void CloseSoundPanel(SettingsScene& scene) {
  ShowWidget(scene.soundPanel, false, false, true);
  ShowAll(SoundOptions(scene), false, false);
}

void CloseGamePanel(SettingsScene& scene) {
  ShowWidget(scene.gamePanel, false, false, true);
  ShowAll(GameOptions(scene), false, false);
}

// The change button is left alone here; UpdateEditorForm decides whether it shows.
void CloseProfiles(SettingsScene& scene) {
  ShowProfileList(scene.profileList, false, false, true);
  ShowKeyBindingPanel(scene.keyPanel, false, false, true);
}

// The key panel is hidden as well, since it sits at the same place as the list. Showing the list
// puts the selection back on row 0 and drops requests left from before.
void OpenProfilesTab(SettingsScene& scene) {
  CloseSoundPanel(scene);
  CloseGamePanel(scene);
  ShowProfileList(scene.profileList, true, true, true);
  ShowWidget(scene.changeButton, true, true, true);
  ShowKeyBindingPanel(scene.keyPanel, false, false, true);
}

// The option panels only frame their labels: they are shown disabled and never react to the pointer themselves.
void OpenSoundTab(SettingsScene& scene) {
  // Only the panel is shown here. Its labels follow from UpdateSoundPanel when the slide has
  // ended.
  ShowWidget(scene.soundPanel, true, false, true);
  CloseGamePanel(scene);
  CloseProfiles(scene);
}

void OpenGameTab(SettingsScene& scene) {
  CloseSoundPanel(scene);
  ShowWidget(scene.gamePanel, true, false, true);
  CloseProfiles(scene);
}

// The tabs wait for the menu panel to stop, and go grey while the profile editor is busy.
void UpdateTabs(SettingsScene& scene) {
  UpdateMenuPanel(scene.menuPanel);
  if (scene.menuPanel.slide != 0 || !scene.menuPanel.visible) return;
  // A disabled menu panel keeps the tabs in view but returns before any click is read, so no tab
  // can close the editor's panels halfway through an edit.
  if (!scene.menuPanel.enabled) {
    ShowAll(Tabs(scene), true, false);
    return;
  }
  ShowAll(Tabs(scene), true, true);
  // A tab that is already open can be clicked again; its panel then starts over with a new slide.
  if (UpdateClickLabel(scene.profilesTab)) OpenProfilesTab(scene);
  if (UpdateClickLabel(scene.soundTab)) OpenSoundTab(scene);
  if (UpdateClickLabel(scene.gameTab)) OpenGameTab(scene);
}

template <size_t N>
void PrintOptionTexts(const OptionText (&texts)[N]) {
  SetColour(HEADING_BLUE);
  for (const OptionText& line : texts) PrintText(line.x, line.baseline, Tr(line.text), GLYPH_SET_SMALL);
}

}  // namespace

// Sets sizes and places only; what is visible is decided by Enter. The scene is a global object,
// so this runs before main.
SettingsScene::SettingsScene() {
  // "OK" and cancel share the lower place, save and change the upper one, so only one of each pair
  // should be visible at a time.
  InitButton(okButton, LOWER_BUTTON_Y);
  InitButton(saveProfileButton, UPPER_BUTTON_Y);
  InitButton(cancelButton, LOWER_BUTTON_Y);
  InitButton(changeButton, UPPER_BUTTON_Y);
  // The sound, game and key panels and the profile list all start at the same corner. Opening one
  // therefore has to hide the others.
  InitWidget(soundPanel, PANEL_WIDTH, PANEL_HEIGHT);
  PlaceWidget(soundPanel, 0, 0);
  InitWidget(gamePanel, PANEL_WIDTH, PANEL_HEIGHT);
  PlaceWidget(gamePanel, 0, 0);
  PlaceWidget(keyPanel, 0, 0);
  ResizeWidget(keyPanel, PANEL_WIDTH, PANEL_HEIGHT);
  PlaceWidget(profileList, 0, 0);
  ResizeWidget(profileList, PROFILE_LIST_SIZE, PROFILE_LIST_SIZE);
  InitWidget(menuPanel, MENU_PANEL_WIDTH, MENU_PANEL_HEIGHT);
  PlaceWidget(menuPanel, 400, 0);
  InitLabel(profilesTab, 410, 80);
  InitLabel(soundTab, 410, 100);
  InitLabel(gameTab, 410, 120);
  InitLabel(soundToggle, 150, 90);
  InitLabel(musicToggle, 150, 115);
  InitLabel(effectsVolumeLabel, 170, 140);
  InitLabel(musicVolumeLabel, 170, 165);
  InitLabel(detailLabel, 170, 90);
  InitLabel(winsLabel, 170, 115);
  InitLabel(fortsLabel, 170, 140);
  InitLabel(languageLabel, 170, 165);
  InitLabel(networkViewLabel, 170, 190);
  InitWidget(deleteYesButton, SMALL_BUTTON_WIDTH, SMALL_BUTTON_HEIGHT);
  PlaceWidget(deleteYesButton, 50, 390);
  InitWidget(deleteNoButton, SMALL_BUTTON_WIDTH, SMALL_BUTTON_HEIGHT);
  PlaceWidget(deleteNoButton, 250, 390);
}

// Every visit opens with only "OK" and the menu panel; the option values are kept.
bool SettingsScene::Enter() {
  // Captions are refreshed on every visit because the language or the options may have changed
  // while another screen was up.
  SetCaptions(*this);
  ShowWidget(okButton, true, true, true);
  ShowWidget(saveProfileButton, false, false, false);
  ShowWidget(cancelButton, false, false, false);
  ShowWidget(changeButton, false, false, false);
  ShowWidget(menuPanel, true, true, true);
  ShowProfileList(profileList, false, false, true);
  ShowWidget(soundPanel, false, false, true);
  ShowWidget(gamePanel, false, false, true);
  ShowKeyBindingPanel(keyPanel, false, false, true);
  // Tabs and option labels start hidden; their update steps show them once the panel they belong
  // to has stopped sliding.
  ShowAll(Tabs(*this), false, false);
  ShowAll(SoundOptions(*this), false, false);
  // The volumes may have come from elsewhere than this screen's clicks.
  ShowVolume(effectsVolumeLabel, gSoundPlayer.effectsVolume);
  ShowVolume(musicVolumeLabel, gSoundPlayer.musicVolume);
  ShowAll(GameOptions(*this), false, false);
  ShowSmallButton(deleteYesButton, false, false, true);
  ShowSmallButton(deleteNoButton, false, false, true);
  // A visit never resumes an edit of an existing profile that an earlier one left open.
  editingExisting = 0;
  return true;
}

void SettingsScene::Update() {
  UpdateMusic(MUSIC_TITLE, gFrameClock.frameDelta);
  if (UpdateMenuButton(okButton)) SwitchScene(SCENE_BACK);
  UpdateEditorButtons(*this);
  UpdateSoundPanel(*this);
  UpdateGamePanel(*this);
  UpdateEditorForm(*this);
  // The tabs come last, so a panel opened by a click here gets its first slide step in the next
  // update, and the editor has had its say on the menu panel before the tabs read it.
  UpdateTabs(*this);
}

void SettingsScene::Render() {
  DrawBackdrop(IMG_BACKGROUND_MENU);
  DrawMenuButton(okButton);
  DrawMenuButton(saveProfileButton);
  DrawMenuButton(cancelButton);
  DrawMenuButton(changeButton);
  DrawSmallButton(deleteYesButton);
  DrawSmallButton(deleteNoButton);
  // The list needs no InPlace check because it moves its own rows with the slide and holds back
  // its labels itself.
  DrawProfileList(profileList);
  DrawPanel(soundPanel);
  if (InPlace(soundPanel)) {
    PrintOptionTexts(SOUND_TEXTS);
    DrawAll(SoundOptions(*this));
  }
  DrawPanel(gamePanel);
  if (InPlace(gamePanel)) {
    PrintOptionTexts(GAME_TEXTS);
    DrawAll(GameOptions(*this));
  }
  DrawKeyBindingPanel(keyPanel);
  DrawMenuPanel(menuPanel);
  // The title is centred between x 405 and 600, inside the menu panel that starts at 400, and like
  // the tabs it does not move with the slide.
  if (InPlace(menuPanel)) {
    SetColour(HEADING_BLUE);
    PrintCentered(405, 80, 195, Tr(Text::SettingsTitle), GLYPH_SET_LARGE);
    DrawAll(Tabs(*this));
  }
  // Drawn last so that the pointer lies over everything else.
  DrawCursor();
}

bool SettingsScene::Leave() { return true; }

void OpenSettingsOnProfiles() {
  // Enter hides the list and the change button, so both have to be shown after the switch. The
  // other panels are not closed here, as Enter hides them too.
  SwitchScene(SCENE_SETTINGS);
  ShowProfileList(gSettingsScene.profileList, true, true, true);
  ShowWidget(gSettingsScene.changeButton, true, true, true);
}
