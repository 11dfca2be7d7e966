#pragma once

#include <malloc.h>

namespace babbelwin {

// Left alone, the C library hands large blocks back to the system as soon as they are freed. Pictures and the
// driver's lists come and go all the time, and having their pages mapped anew costs more than filling them.
inline void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

// Hands back what `keepFreedMemory` holds on to: worth it behind the curtain, when a whole screen has gone.
inline void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace babbelwin
