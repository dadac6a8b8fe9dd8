/*
 * Each function checks the text of one network option and stores its value in the caller's
 * NetworkRequest. Some fields are written before the check is done, so a request must not be used
 * after a false result.
 */
#include "platform/network_options.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace platform {

bool TakeHostPort(NetworkRequest& request, const std::string& value) {
  request.mode = NetworkRequest::Mode::Host;
  if (value.empty()) return true;
  unsigned port = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
  // The whole text must be a number: "80x" stops early and is refused, as are 0 and 65536.
  if (error != std::errc{} || end != value.data() + value.size() || port == 0 || port > 65535) return false;
  request.port = static_cast<uint16_t>(port);
  return true;
}

bool TakeJoinAddress(NetworkRequest& request, const std::string& value) {
  request.mode = NetworkRequest::Mode::Join;
  request.address = value;
  return !value.empty();
}

bool TakePlayAs(NetworkRequest& request, const std::string& value) {
  request.playAs = value;
  return !value.empty();
}

bool TakeWins(NetworkRequest& request, const std::string& value) {
  constexpr int32_t MOST_WINS = 10;
  // At most two digits reach stoi, so it cannot throw; "05" gives 5, while "010" is refused.
  if (value.empty() || value.size() > 2 || value.find_first_not_of("0123456789") != std::string::npos) return false;
  const int32_t wins = std::stoi(value);
  request.winsNeeded = wins;
  return wins >= 1 && wins <= MOST_WINS;
}

bool TakeDetail(NetworkRequest& request, const std::string& value) {
  constexpr std::pair<const char*, int32_t> LEVELS[] = {{"low", 10}, {"medium", 5}, {"good", 2}, {"high", 1}};
  for (const auto& [name, cellSize] : LEVELS) {
    if (value != name) continue;
    request.cellSize = cellSize;
    return true;
  }
  return false;
}

}  // namespace platform
