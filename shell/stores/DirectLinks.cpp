/*
 * Loads the link file once, keeps the rows under one platform's element and looks them up by
 * package name. Loading starts in the constructor and ends in linksLoaded or the failure callback;
 * if it fails, find goes on returning null.
 */
#include "shell/stores/DirectLinks.h"

#include "runtime/base/Error.h"

#include <algorithm>

namespace shell {

using namespace runtime;

DirectLinks::DirectLinks(Environment& env, std::string_view platform, std::string suffix)
    : console(env.console), platform(platform), suffix(std::move(suffix)) {
    LoadEvents<std::string> events;
    events.onLoaded = [this](const std::string& text) { linksLoaded(text); };
    events.onFailed = [this](const std::string&) {
        console.textDebug("Error loading direct link XML.");
    };
    loading = env.app.loaders.loadText(env.scope, "directLinks.xml", events);
}

// Rows are added in file order, which decides find's answer when a package occurs twice. An Error
// ends the reading but keeps the rows added before it.
void DirectLinks::linksLoaded(const std::string& text) {
    console.textDebug("links loaded");
    try {
        for (const Xml& store : Xml::parse(text).children(platform))
            for (const Xml& link : store.children("link"))
                links.push_back({link.attribute("name"), link.attribute("uri") + suffix});
    } catch (const Error&) {
        console.textDebug("Could not parse direct link xml data.");
    }
}

// The result points into links, so it must not be held across linksLoaded, which can move the
// rows.
const AppPurchasePageLinks* DirectLinks::find(std::string_view packageName) const {
    const auto found = std::ranges::find(links, packageName, &AppPurchasePageLinks::packageName);
    return found == links.end() ? nullptr : &*found;
}

} // namespace shell
