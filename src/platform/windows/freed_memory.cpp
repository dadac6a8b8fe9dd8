// The heap's free memory back to the system.
#include <malloc.h>

#include "platform/services.h"

void ReturnFreedMemory() { _heapmin(); }
