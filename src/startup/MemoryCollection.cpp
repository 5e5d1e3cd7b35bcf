/*
 * Returns free heap memory to the system under glibc; elsewhere it does nothing.
 */
#include "startup/MemoryCollection.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ks {

void CollectUnreachableMemory(Engine&) {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace ks
