// The test controls' virtual gamepads, kept here so a reset can unplug them.
#pragma once

namespace platform {

void UnplugVirtualPads();

}  // namespace platform
