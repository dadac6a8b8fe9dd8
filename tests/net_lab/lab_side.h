// One side of a game in scripts/net-lab.sh's namespaces: its own sandbox and its game started inside its namespace,
// on the test process's private X display; and what the lab's tests look for on its screen and standard error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "harness/real_game.h"

namespace net_lab {

struct Probe {
  int x, y;
  harness::Rgb colour;
};
extern const std::vector<Probe> MATCH;
extern const std::vector<Probe> RESULTS;
extern const std::vector<Probe> MAIN_MENU;

bool Shows(const harness::Screenshot& shot, const std::vector<Probe>& probes);

// A variable scripts/net-lab.sh sets (NETLAB_HOST_NS and the like); "" outside the lab.
std::string Lab(const char* name);

// The game's line at a match's end, from its standard error, without what only one side counts: "step=S
// checksum=C winner=W"; "" before it.
std::string MatchEnd(const std::string& standardError);

class Side {
 public:
  // `profiles` is the profile file the game starts with.
  Side(const std::string& name, const std::string& ns, const std::vector<std::string>& arguments,
       const harness::Bytes& profiles = {});
  harness::RealGame& Game() { return *game_; }
  const harness::Sandbox& Files() const { return sandbox_; }

  // The two windows lie on top of each other: the side being clicked or shot is raised first.
  harness::RealGame& Raised();
  // Each wait is the harness's bound of a few minutes; a whole match may take several.
  testing::AssertionResult Await(const std::string& what, const std::vector<Probe>& probes, int waits = 1);
  const harness::Screenshot& Last() const { return last_; }

 private:
  harness::Sandbox sandbox_;
  std::string name_;
  std::unique_ptr<harness::RealGame> game_;
  harness::Screenshot last_;
};

}  // namespace net_lab
