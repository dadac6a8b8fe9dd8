/*
 * Starts a game inside a network namespace and recognises what it shows by a few pixel colours and
 * a line on its standard error. The constructor fills the sandbox first and launches the game
 * last, with its data folder pointing into that sandbox. Await then raises the window, takes
 * screenshots until the probes match, and keeps the last one for the caller.
 */
#include "net_lab/lab_side.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace net_lab {

namespace fs = std::filesystem;

const std::vector<Probe> MATCH = {{320, 10, {50, 51, 38}}, {100, 350, {65, 71, 43}}};
const std::vector<Probe> RESULTS = {{10, 10, {24, 18, 12}}, {30, 30, {85, 85, 85}}};
const std::vector<Probe> MAIN_MENU = {{60, 100, {232, 158, 68}}, {560, 285, {40, 42, 36}}};

// All probes must match; an empty list matches any screenshot.
bool Shows(const harness::Screenshot& shot, const std::vector<Probe>& probes) {
  for (const Probe& probe : probes) {
    if (!shot.Near(probe.x, probe.y, probe.colour)) return false;
  }
  return true;
}

std::string Lab(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string MatchEnd(const std::string& standardError) {
  const size_t line = standardError.find("net: over ");
  if (line == std::string::npos) return "";
  const size_t end = standardError.find(" waited=", line);
  // The 10 is the length of "net: over ". From "net: over step=900 winner=red waited=3" this
  // returns "step=900 winner=red"; without " waited=" it returns everything to the end of the
  // text.
  return standardError.substr(line + 10, end == std::string::npos ? std::string::npos : end - line - 10);
}

Side::Side(const std::string& name, const std::string& ns, const std::vector<std::string>& arguments,
           const harness::Bytes& profiles)
    : name_(name) {
  const fs::path home = sandbox_.Root() / "home";
  fs::create_directories(home);
  // The profiles must be in place before the launch below, as the game starts with them.
  sandbox_.WriteProfileFile(profiles);
  std::vector<std::string> all = {"--data", (sandbox_.Root() / "Data").string(), "--scale", "1", "--window"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  game_ = std::make_unique<harness::RealGame>(
      home, harness::LaunchOptions{all, "/", false, {"ip", "netns", "exec", ns}, ""});
}

harness::RealGame& Side::Raised() {
  game_->Raise();
  return *game_;
}

testing::AssertionResult Side::Await(const std::string& what, const std::vector<Probe>& probes, int waits) {
  const auto shows = [&](const harness::Screenshot& s) { return Shows(s, probes); };
  // Forgets the screenshot of an earlier call, which could otherwise pass for this one.
  last_ = {};
  for (int wait = 0; wait < waits && !shows(last_); ++wait) {
    last_ = Raised().ShootWhen("net_lab_" + name_ + "_" + what, shows);
  }
  if (shows(last_)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << name_ << " never showed " << what << ": " << last_.File() << "\n"
                                     << game_->StandardError();
}

}  // namespace net_lab
