// The sound effects a test made the game play, read from the sound layer's command log.
#include <string>

#include "data/data_files.h"
#include "harness.h"
#include "platform/test_hooks.h"

namespace harness {
namespace {

// Log entries before this one were forgotten.
size_t gForgottenSounds = 0;

bool IsEffectCommand(const std::string& command) {
  return command.rfind("mci:play ", 0) == 0 || command.rfind("playsound:", 0) == 0;
}

}  // namespace

std::vector<int32_t> PlayedEffects() {
  std::vector<int32_t> effects;
  const std::vector<std::string>& log = platform_test::SoundLog();
  for (size_t i = gForgottenSounds; i < log.size(); ++i) {
    if (!IsEffectCommand(log[i])) continue;
    for (int32_t id = 0; id < EFFECT_COUNT; ++id) {
      if (log[i].ends_with(DataPath(EFFECT_FILES[id]))) effects.push_back(id);
    }
  }
  return effects;
}

int32_t CountEffect(int32_t id) {
  int32_t count = 0;
  for (int32_t played : PlayedEffects()) count += played == id;
  return count;
}

void ForgetEffects() { gForgottenSounds = platform_test::SoundLog().size(); }

}  // namespace harness
