// How many threads Mesa's software renderer draws with, chosen before the GL driver loads.
#pragma once

namespace platform {

// Called with the frame cap the game starts with, before the GL library loads.
void SizeSoftwareRenderer(int frameCap);

}  // namespace platform
