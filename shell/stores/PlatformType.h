#pragma once

#include <string_view>

namespace shell {

/// The stores in which a build can be published. The numbers are fixed.
enum class PlatformType {
    NOOK,
    AMAZON,
    DESKTOP,
    SAMSUNG,
    APPWORLD,
    NABI,
    GOOGLEPLAY,
    ARK,
    SNAPPCLOUD,
    IOS,
    MEEP,
    MOBIROO,
    TSTORE,
    SYNAPSY,
    APPEBEE,
    MOBILE8,
    OPERA,
};

/// The name of a store in statistics, queries, file names and the container protocol; "unknown"
/// for a number that is no store's.
std::string_view platformToString(PlatformType platform);

} // namespace shell
