/*
 * Looks an id up in the device's package list, which is read afresh for each question. A failed
 * read and an empty list are treated alike: the internal list answers instead.
 */
#include "shell/qngamewrapper/InstalledPackages.h"

#include <algorithm>

namespace shell {

namespace {

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

bool InstalledPackages::isPackageInstalled(const std::string& id) const {
    env.console.textDebug("Looking for package:" + id);
    const std::vector<std::string> ids = installedIds();
    // With the prefix "p." a question for "x" is answered by either "x" or "p.x".
    const bool found =
        holds(ids, id) || holds(ids, env.app.settings.get("storePackagePrefix") + id);
    env.console.textDebug(found ? "found it" : "not found");
    return found;
}

std::vector<std::string> InstalledPackages::installedIds() const {
    std::vector<std::string> ids = idsOfDevice();
    if (ids.empty()) {
        env.console.textDebug("error getting package");
        // The internal list is returned as it is, without the alias below.
        return internalPackageIds;
    }
    // One of the maker's apps was published under a misspelt id; games ask for the right one.
    if (holds(ids, env.app.settings.get("packageAliasMisspelt")))
        ids.push_back(env.app.settings.get("packageAliasCorrect"));
    return ids;
}

std::vector<std::string> InstalledPackages::idsOfDevice() const {
    try {
        return wrapperTools.getInstalledPackageIDs().value_or(std::vector<std::string>{});
    } catch (const std::exception&) {
        // The failure goes no further: the empty list sends the caller to its fallback.
        return {};
    }
}

} // namespace shell
