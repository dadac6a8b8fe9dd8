// The Windows game's command line takes the network options only, so that two machines can be started into one
// match unattended (and `--own-view` for how it is shown); its other choices (files, window) the Windows game makes
// from where it is installed.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/network_options.h"
#include "platform/scripted_services.h"

namespace {

struct NetworkOption {
  const char* name;
  bool (*take)(NetworkRequest& request, const std::string& value);
  bool valueOptional = false;  // then only a number that follows is its value
};

constexpr const char* OWN_VIEW_OPTION = "--own-view";

constexpr NetworkOption OPTIONS[] = {{"--host", platform::TakeHostPort, true},
                                     {"--join", platform::TakeJoinAddress},
                                     {"--play-as", platform::TakePlayAs},
                                     {"--wins", platform::TakeWins},
                                     {"--detail", platform::TakeDetail}};

const NetworkOption* FindOption(const std::string& name) {
  for (const NetworkOption& option : OPTIONS) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

// A refused value gives one line on standard error and no network game, as the game has no usage box to show.
bool ReadNetworkOptions(int count, char** arguments) {
  NetworkRequest request;
  for (int index = 1; index < count; ++index) {
    if (std::string(arguments[index]) == OWN_VIEW_OPTION) {
      platform::PresetOwnViewOption(true);
      continue;
    }
    const NetworkOption* option = FindOption(arguments[index]);
    if (option == nullptr) continue;  // a test program's own flags
    const bool next = index + 1 < count;
    std::string value;
    if (option->valueOptional ? next && std::isdigit(static_cast<unsigned char>(arguments[index + 1][0])) : next) {
      value = arguments[++index];
    }
    if (!option->take(request, value)) {
      std::fprintf(stderr, "durnavel: option '%s' does not take '%s'; no network game\n", option->name, value.c_str());
      return false;
    }
  }
  platform::PresetNetworkRequest(request);
  return true;
}

// Before WinMain, which takes the request at its first window; the C run-time has split the command line by then.
[[maybe_unused]] const bool READ_NETWORK_OPTIONS = ReadNetworkOptions(__argc, __argv);

}  // namespace
