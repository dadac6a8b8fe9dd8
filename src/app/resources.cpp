// The resources loaded once at start-up and the two release steps: per window and at program end.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/shell.h"
#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/image_bank.h"
#include "gfx/shape_lists.h"
#include "match/view_texture.h"
#include "platform/services.h"
#include "platform/win32.h"
#include "profiles/profile_store.h"

DisplaySettings gDisplaySettings;

bool LoadResources() {
  gDisplaySettings = {DISPLAY_MODE_WIDTH, DISPLAY_MODE_HEIGHT, DISPLAY_MODE_COLOUR_BITS};
  if (!LoadImageBank()) return false;
  ApplyVolumes();
  // The game still runs with the built-in profiles; the exit writes a new file.
  if (!LoadProfiles()) GameMessageBox(nullptr, "Nepodarilo sa nacitat profily a nastavenia!", "Chyba", MB_ICONERROR);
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
  // The screen says nothing here, as ever, but a profile lost unseen must leave a trace.
  if (!SaveProfiles()) {
    const int reason = errno;
    std::fprintf(stderr, "durnavel: the profiles could not be saved to %s: %s\n", ResolveGamePath(PROFILE_FILE).c_str(),
                 std::strerror(reason));
  }
  return true;
}
