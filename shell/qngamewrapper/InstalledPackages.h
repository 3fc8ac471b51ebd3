#pragma once

#include "shell/bridges/wrappertools/WrapperTools.h"
#include "shell/core/Environment.h"

namespace shell {

/// Answers a game's question whether another app is installed on the device.
class InstalledPackages {
public:
    InstalledPackages(Environment& env, const WrapperTools& wrapperTools)
        : env(env), wrapperTools(wrapperTools) {}

    /// Under that id, or with the store package prefix before it.
    bool isPackageInstalled(const std::string& id) const;

    /// Adds to the list that stands in for the device's when that is empty or cannot be read.
    void addFakePackageId(std::string id) { internalPackageIds.push_back(std::move(id)); }

private:
    std::vector<std::string> installedIds() const;
    std::vector<std::string> idsOfDevice() const;

    Environment& env;
    const WrapperTools& wrapperTools;
    std::vector<std::string> internalPackageIds{"empty"};
};

} // namespace shell
