#pragma once
#include <cstdio>
#include <cstdlib>

// Index checks of the grid containers: on in debug and sanitizer builds,
// free in release builds.
#if defined(QUORVANE_CHECKED) || !defined(NDEBUG)
#define QV_CHECK(cond)                                                                    \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)
#else
#define QV_CHECK(cond) ((void)0)
#endif
