#pragma once

#include <memory>

namespace runtime {

template <auto Release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        Release(object);
    }
};

/// Owns an object of a C library and gives it back through that library's function.
template <typename T, auto Release>
using CHandle = std::unique_ptr<T, Releaser<Release>>;

} // namespace runtime
