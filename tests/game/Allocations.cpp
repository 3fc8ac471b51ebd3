#include "tests/game/Allocations.h"

#include "tests/support/Sanitizer.h"

#include <cstdlib>

namespace {

struct Tally {
    std::size_t leastBytes = 0;
    int blocks = 0;
};

/// The allocator can be handed no context. Each thread has its own, so others do not count.
thread_local Tally tally;
thread_local bool counting = false;

void note(std::size_t bytes) {
    if (counting && bytes >= tally.leastBytes)
        ++tally.blocks;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-*)
extern "C" {
#ifdef SANITIZER_OWNS_THE_HEAP

// The sanitizer calls this for every block, and keeps all its checks.
void __sanitizer_malloc_hook(const volatile void*, std::size_t bytes) {
    note(bytes);
}

#else

// These stand in front of the C library's own, which still do the work.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

void* malloc(std::size_t bytes) noexcept {
    note(bytes);
    return __libc_malloc(bytes);
}

void* calloc(std::size_t count, std::size_t bytes) noexcept {
    note(count * bytes);
    return __libc_calloc(count, bytes);
}

void* realloc(void* block, std::size_t bytes) noexcept {
    note(bytes);
    return __libc_realloc(block, bytes);
}

#endif
}
// NOLINTEND(bugprone-reserved-identifier, readability-*)

namespace test {

int countAllocations(const std::function<void()>& work, std::size_t leastBytes) {
    tally = {leastBytes};
    counting = true;
    work();
    counting = false;
    return tally.blocks;
}

} // namespace test
