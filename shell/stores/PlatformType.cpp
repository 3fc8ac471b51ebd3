/*
 * Turns a platform's number into its name by indexing a table, which must keep the order of the
 * enum.
 */
#include "shell/stores/PlatformType.h"

#include <array>

namespace shell {

std::string_view platformToString(PlatformType platform) {
    static constexpr std::array NAMES{"nook",    "amazon",     "desktop", "samsung",    "appworld",
                                      "nabi",    "googleplay", "ark",     "snappcloud", "ios",
                                      "meep",    "mobiroo",    "tstore",  "synapsy",    "appebee",
                                      "mobile8", "opera"};
    // A negative number becomes a huge one here, so one upper check covers both ends. OPERA, 16,
    // is the last of the 17 names.
    const auto id = static_cast<std::size_t>(platform);
    return id < NAMES.size() ? NAMES[id] : "unknown";
}

} // namespace shell
