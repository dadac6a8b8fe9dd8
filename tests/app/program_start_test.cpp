// The program-start reset is complete: after a whole game, every static object of the game's library is back to the
// bytes it held when main began. A module whose reset forgets a global fails here, named by its symbol.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/scene_manager.h"
#include "gfx/bitmap_font.h"
#include "harness/click_targets.h"
#include "harness/harness.h"
#include "match/match.h"

namespace {

using namespace harness;

struct StaticObject {
  uintptr_t address;  // as the symbol table gives it, before the executable is placed in memory
  size_t size;
};

// Every data object with a size that the file defines (nm's types b, B, d and D), by symbol.
std::multimap<std::string, StaticObject> DataObjectsOf(const std::string& file) {
  std::multimap<std::string, StaticObject> objects;
  FILE* const nm = popen(("nm --defined-only --size-sort -S '" + file + "' 2>/dev/null").c_str(), "r");
  if (nm == nullptr) return objects;
  char line[4096];
  while (fgets(line, sizeof line, nm) != nullptr) {
    std::istringstream fields(line);
    std::string address, size, type, name;
    if (!(fields >> address >> size >> type >> name) || type.size() != 1 || std::string("bBdD").find(type) == std::string::npos) {
      continue;
    }
    objects.emplace(name, StaticObject{std::stoull(address, nullptr, 16), std::stoull(size, nullptr, 16)});
  }
  pclose(nm);
  return objects;
}

bool InScene(int32_t scene) { return gSceneManager.current == scene; }

// The process's writable memory that belongs to no file: the heap and anonymous mappings.
std::vector<std::pair<uintptr_t, uintptr_t>> HeapRanges() {
  std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode, path;
    fields >> range >> permissions >> offset >> device >> inode >> path;
    if (permissions.rfind("rw", 0) != 0 || !(path.empty() || path == "[heap]")) continue;
    const size_t dash = range.find('-');
    ranges.emplace_back(std::stoull(range.substr(0, dash), nullptr, 16), std::stoull(range.substr(dash + 1), nullptr, 16));
  }
  return ranges;
}

// The first byte at which the object's bytes now differ from its program-start bytes, or its size. A pointer to a heap
// object in both is the same state, an object of its own made anew (a tank's quadric), and does not count.
size_t FirstDifference(const std::vector<uint8_t>& start, const std::vector<uint8_t>& now,
                       const std::vector<std::pair<uintptr_t, uintptr_t>>& heap) {
  const auto onHeap = [&heap](uintptr_t word) {
    for (const auto& [from, to] : heap) {
      if (word >= from && word < to) return true;
    }
    return false;
  };
  for (size_t at = 0; at < now.size(); ++at) {
    if (now[at] == start[at]) continue;
    const size_t word = at - at % sizeof(uintptr_t);
    if (word + sizeof(uintptr_t) <= now.size()) {
      uintptr_t before = 0;
      uintptr_t after = 0;
      std::memcpy(&before, &start[word], sizeof before);
      std::memcpy(&after, &now[word], sizeof after);
      if (onHeap(before) && onHeap(after)) {
        at = word + sizeof(uintptr_t) - 1;
        continue;
      }
    }
    return at;
  }
  return now.size();
}

}  // namespace

TEST(ProgramStart, AfterAWholeGameTheResetBringsBackEveryStaticObjectOfTheGame) {
  {
    Game game;
    game.AnswerBox(IDYES).Wait(600).Click(main_menu::SETTINGS).Wait(700);
    game.Click(settings::GAME_TAB).Wait(800);
    for (int click = 0; click < 3; ++click) game.Click(settings::DETAIL_OPTION);  // detail 5 -> 2 -> 1 -> 10
    for (int click = 0; click < 8; ++click) game.Click(settings::WINS_OPTION);    // wins 3 -> ... -> 10 -> 1
    game.Click(settings::SOUND_TAB).Wait(800).Click(settings::MUSIC_SWITCH).Click(settings::OK_BUTTON).Wait(600);
    game.Click(main_menu::NEW_GAME).Wait(700).Click(versus::RED_RIGHT_ARROW).Click(versus::PLAY).Frames(3);
    game.Expect([] { return InScene(SCENE_MATCH); }, "a match between the two computer players")
        .Do([] { gTextBatchPath = TEXT_BATCH_GLYPH_LISTS; }, "the labels drawn as the text tests draw them")
        .Wait(1500)
        .Do([] { gMatch.tanks[1].hp = 0; }, "blue's tank is shot down")
        .Wait(3000)
        .Expect([] { return InScene(SCENE_RESULTS); }, "the results")
        .Click(results::OK_BUTTON)
        .Frames(2)
        .Click(results::OK_BUTTON)
        .Wait(600)
        .Expect([] { return InScene(SCENE_MAIN_MENU); }, "back in the main menu")
        .MoveMouse(main_menu::QUIT)
        .MouseDown(main_menu::QUIT);
    ASSERT_EQ(game.Run(), 0);
  }
  ResetGlobals();

  const auto library = DataObjectsOf(DURNAVEL_BINARY_DIR "/libdurnavel_core.a");
  // Named by its path: for nm, /proc/self/exe would be nm itself.
  const auto program = DataObjectsOf(std::filesystem::read_symlink("/proc/self/exe").string());
  ASSERT_FALSE(library.empty());
  const auto match = program.find("gMatch");
  ASSERT_NE(match, program.end());
  const uintptr_t placement = reinterpret_cast<uintptr_t>(&gMatch) - match->second.address;

  const auto heap = HeapRanges();
  std::set<std::string> checked;
  for (const auto& [name, object] : program) {
    if (library.count(name) == 0) continue;
    checked.insert(name);
    const void* const at = reinterpret_cast<const void*>(placement + object.address);
    if (!InProgramStartImage(at, object.size)) continue;
    const std::vector<uint8_t> now(static_cast<const uint8_t*>(at), static_cast<const uint8_t*>(at) + object.size);
    const size_t first = FirstDifference(ProgramStartBytes(at, object.size), now, heap);
    EXPECT_EQ(first, now.size()) << name << " differs from its program-start state from byte " << first;
  }
  EXPECT_TRUE(checked.count("gTextBatchPath") == 1 && checked.count("gProfileStore") == 1)
      << checked.size() << " objects checked";
}
