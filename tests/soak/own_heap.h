// The heap the game's own code holds: every block that code compiled into this program allocated and has not freed.
// The GL driver, the system's libraries and the C++ library's compiled parts are not counted, so the figure depends only
// on what the game did, and the same frames give the same figure in every run.
#pragma once

#include <cstddef>

size_t OwnHeapBytes();
