#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace runtime {

struct LoadProgress {
    std::size_t loaded = 0; ///< In bytes.
    std::size_t total = 0;  ///< 0 if unknown.
};

/// What a load tells whoever started it. It ends with `onLoaded` or `onFailed`, once, and always on
/// a later turn of the loop; a cancelled load tells nothing more. Each function may be left out.
template <typename Content>
struct LoadEvents {
    std::function<void(Content)> onLoaded;
    std::function<void(const std::string& reason)> onFailed;
    std::function<void(LoadProgress)> onProgress; ///< Only while bytes come over the network.

    void fail(const std::string& reason) const {
        if (onFailed)
            onFailed(reason);
    }
};

} // namespace runtime
