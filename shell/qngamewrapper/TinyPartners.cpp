/*
 * Remembers the offer last shown, so that taking it opens the same one.
 */
#include "shell/qngamewrapper/TinyPartners.h"

namespace shell {

namespace {

constexpr std::string_view FALLBACK_PAGE = "/store/apps/details?id=com.tinyco.village";

} // namespace

TinyPartners::TinyPartners(Environment& env) : env(env), manager(env.app.extensions) {
    env.console.textDebug("Partner offers started");
}

void TinyPartners::showOffer() {
    // Replaces the earlier offer even when there is none now.
    offer = manager.getOffer();
    if (offer)
        manager.offerShown(*offer);
    else
        env.console.textDebug("No partner offer to show");
}

void TinyPartners::executeOffer() {
    // An offer taken without being shown is fetched here and kept, so the next call opens it too.
    if (!offer)
        offer = manager.getOffer();
    std::string link = offer ? offer->getOfferURL() : "";
    if (link.empty())
        link = env.app.settings.get("googlePlayBase").append(FALLBACK_PAGE);
    env.console.textDebug("URL to open:" + link);
    env.app.system.openLink(link);
}

} // namespace shell
