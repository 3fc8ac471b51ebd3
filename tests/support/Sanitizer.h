#pragma once

// Whether the address sanitizer takes the place of the C library's allocator, which the tests that
// count memory then ask instead.
#if defined(__SANITIZE_ADDRESS__)
#define SANITIZER_OWNS_THE_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SANITIZER_OWNS_THE_HEAP
#endif
#endif
