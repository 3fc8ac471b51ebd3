#pragma once

#include <cstddef>
#include <functional>

namespace test {

/// How many blocks of at least `leastBytes` this thread takes from the heap during `work`, by
/// `new` or by `malloc` and its kin, in our code or in a library's.
int countAllocations(const std::function<void()>& work, std::size_t leastBytes = 0);

} // namespace test
