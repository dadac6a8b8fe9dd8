// The resources loaded once at start-up and the two release steps: per window and at program end.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/settings_file.h"
#include "app/shell.h"
#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/image_bank.h"
#include "gfx/shape_lists.h"
#include "match/view_texture.h"
#include "platform/services.h"
#include "platform/win32.h"
#include "profiles/profile_store.h"
#include "text/language.h"

DisplaySettings gDisplaySettings;

namespace {
void ReportUnsaved(const char* what, const char* file) {
  const int reason = errno;
  if (GameFileIsReadOnly(file)) return;  // the start said so
  std::fprintf(stderr, "durnavel: the %s could not be saved to %s: %s\n", what, ResolveGamePath(file).c_str(),
               std::strerror(reason));
}
}  // namespace

bool LoadResources() {
  gDisplaySettings = {DISPLAY_MODE_WIDTH, DISPLAY_MODE_HEIGHT, DISPLAY_MODE_COLOUR_BITS};
  // First, so that every box from here on speaks the player's language.
  LoadSettings();
  if (!LoadImageBank(LanguageCode(gLanguage))) return false;
  ApplyVolumes();
  // The game still runs with the built-in profiles; the exit writes a new file.
  if (!LoadProfiles()) GameMessageBox(nullptr, Tr(Text::BoxProfilesNotLoaded), Tr(Text::BoxErrorCaption), MB_ICONERROR);
  return true;
}

bool ReleaseGlResources() {
  DeleteTextures();
  DeleteViewTextures();
  StopMusic(MUSIC_TITLE);
  return true;
}

bool ReleaseResources() {
  FreeImages();
  // No rendering context is left at this point, so these only forget the list names.
  DeleteShapeLists();
  DeleteFont();
  // The screen says nothing here, as ever, but a profile or setting lost unseen must leave a trace.
  if (!SaveProfiles()) ReportUnsaved("profiles", PROFILE_FILE);
  if (!SaveSettings()) ReportUnsaved("settings", SETTINGS_FILE);
  return true;
}
