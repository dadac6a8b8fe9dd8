// The heap's free memory back to the system, which the C library otherwise keeps at the top of the heap.
#include <malloc.h>

#include "platform/services.h"

void ReturnFreedMemory() { malloc_trim(0); }
