// The values of the network options, read alike by the Linux build's option table and the Windows build's command
// line: false when a value is refused.
#pragma once

#include <string>

#include "platform/services.h"

namespace platform {

// "--host [PORT]": an empty value keeps the default port.
bool TakeHostPort(NetworkRequest& request, const std::string& value);
// "--join HOST[:PORT]".
bool TakeJoinAddress(NetworkRequest& request, const std::string& value);
// "--play-as NICKNAME".
bool TakePlayAs(NetworkRequest& request, const std::string& value);
// "--wins N", 1 to 10.
bool TakeWins(NetworkRequest& request, const std::string& value);
// "--detail low|medium|good|high".
bool TakeDetail(NetworkRequest& request, const std::string& value);

}  // namespace platform
