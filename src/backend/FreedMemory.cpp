/*
 * Trims the glibc heap, keeping no padding; elsewhere does nothing.
 */
#include "backend/FreedMemory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tp {

void GiveFreedMemoryBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace tp
