// Without a display, or with a GL driver that cannot make a context, the game says why and ends instead of running
// unseen or being ended by Xlib.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "harness/harness.h"
#include "profiles/profile_store.h"

namespace {

struct ProgramRun {
  int exitCode;
  std::string errors;
  double seconds;
};

// The real program on the sandbox's data and profile file, with the environment changes given as a prefix for env(1).
ProgramRun RunGame(const harness::Sandbox& sandbox, const std::string& environment) {
  const std::string errorFile = (sandbox.Root() / "stderr.txt").string();
  // In Slovak, whatever this machine's locale or the build folder's settings say, so the boxes read as expected.
  const std::string command = "cd '" + sandbox.Root().string() + "' && env " + environment +
                              " SDL_AUDIODRIVER=dummy timeout 30 '" DURNAVEL_BINARY_DIR "/durnavel' --language sk --data '" +
                              (sandbox.Root() / "Data").string() + "' 2>'" + errorFile + "' >/dev/null";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::ifstream in(errorFile);
  return {WEXITSTATUS(status), std::string(std::istreambuf_iterator<char>(in), {}), took.count()};
}

TEST(NoDisplay, TheGameSaysWhyInOneLineAndEndsWithAFailureCodeTouchingNoFile) {
  const struct {
    const char* what;
    const char* environment;
  } cases[] = {
      {"no display named", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
      {"no server on the display", "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:79"},
  };
  // One profile and a fragment of another: a save would drop the fragment, so the file unchanged shows that nothing
  // wrote it, and the profile found after is the one made before.
  harness::ResetGlobals();
  harness::AddUserProfile("Ferko");
  const auto* record = reinterpret_cast<const uint8_t*>(&gProfileStore.profiles[BUILTIN_PROFILES]);
  harness::Bytes profileFile(record, record + sizeof(Profile));
  profileFile.insert(profileFile.end(), 100, 'x');
  harness::ResetGlobals();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    harness::Sandbox sandbox;
    sandbox.WriteProfileFile(profileFile);
    const ProgramRun run = RunGame(sandbox, c.environment);
    EXPECT_EQ(run.exitCode, EXIT_FAILURE) << run.errors;
    EXPECT_LT(run.seconds, 15.0);
    EXPECT_EQ(run.errors.rfind("durnavel: no display to show the game on", 0), 0u) << run.errors;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line\n" << run.errors;
    EXPECT_EQ(sandbox.ReadProfileFile(), profileFile) << "the profile file is left as it was";
  }
}

// Runs the game with no GL driver to be found and ends the process with the verdict.
[[noreturn]] void PlayWithoutAGlDriver() {
  setenv("LIBGL_DRIVERS_PATH", "/nonexistent", 1);
  bool windowBox = false;
  bool saved = false;
  {
    harness::Game game(harness::SandboxOptions().WithoutProfileFile());
    game.AnswerBox(IDOK).AnswerBox(IDYES);
    const int exitCode = game.Run();
    const auto& boxes = platform_test::MessageBoxLog();
    windowBox = exitCode == 0 && !boxes.empty() && boxes.back().text == "Chyba CreateGLWin !";
    saved = game.Files().ReadProfileFile().has_value();
  }
  std::fprintf(stderr, "verdict: window box %d, profiles saved %d\n", windowBox, saved);
  std::exit(windowBox && saved ? 0 : 1);
}

// The GL stack looks for its driver once per process, so the game runs in a fresh one.
TEST(BrokenGlDriverDeathTest, WindowCreationFailsThroughItsBoxAndTheProfilesAreSaved) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(PlayWithoutAGlDriver(), testing::ExitedWithCode(0), "verdict: window box 1, profiles saved 1");
}

}  // namespace
