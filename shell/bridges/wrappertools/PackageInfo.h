#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

/// One app that is installed on the device.
struct PackageInfo {
    std::string packageId;
    std::optional<std::string> label;

    /// Of a row "id<tab>label". Further fields are ignored.
    static PackageInfo parseFromTabbedRow(std::string_view row);
};

} // namespace shell
