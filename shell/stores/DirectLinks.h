#pragma once

#include "shell/core/Environment.h"

namespace shell {

/// The page of one of the maker's apps in a store.
struct AppPurchasePageLinks {
    std::string packageName;
    std::string url;
};

/// One store's rows of the installed "directLinks.xml". There are none until the file has loaded,
/// on a later turn of the loop.
class DirectLinks {
public:
    /// The suffix is appended to every address.
    DirectLinks(Environment& env, std::string_view platform, std::string suffix);
    DirectLinks(const DirectLinks&) = delete;
    DirectLinks& operator=(const DirectLinks&) = delete;

    /// The first link for exactly that package, or null.
    const AppPurchasePageLinks* find(std::string_view packageName) const;

private:
    void linksLoaded(const std::string& text);

    DebugConsole& console;
    std::string platform;
    std::string suffix;
    std::vector<AppPurchasePageLinks> links;
    runtime::Handle loading;
};

} // namespace shell
