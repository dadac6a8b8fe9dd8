// The program's icon on its window, for the title bar and the task switcher.
#pragma once

struct SDL_Window;

namespace platform {

void SetProgramIcon(SDL_Window* window);

}  // namespace platform
