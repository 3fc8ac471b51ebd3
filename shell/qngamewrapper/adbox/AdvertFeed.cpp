/*
 * Searches for adverts in up to two places and hands the entries on through onEntries. The
 * constructor starts with the selector or with the installed feed, as the context says. Texts from
 * both arrive in onArrival() and failures in onFailure(), and either can turn to the installed
 * feed. Both requests share one handle, so a new one takes the place of the last.
 */
#include "shell/qngamewrapper/adbox/AdvertFeed.h"

#include "runtime/base/Error.h"

namespace shell {

using namespace runtime;

namespace {

constexpr std::size_t REPLY_LIMIT = 1 << 20;

} // namespace

AdvertFeed::AdvertFeed(Environment& env, const AppContext& context, const std::string& gameId,
                       OnEntries onEntries)
    : env(env), context(context), onEntries(std::move(onEntries)) {
    if (context.useMoreGames) {
        askSelector(gameId);
    } else {
        env.tellBoth("loading:" + context.localAdURL);
        readInstalled();
    }
}

void AdvertFeed::askSelector(const std::string& gameId) {
    const std::string prefix = context.inGameAdURL + "&g=";
    env.console.textDebug("Loading Ad InGameAd: " + prefix + gameId);
    // The setting "ovr", if there is one, replaces the game's id. Either is percent-encoded, as it
    // becomes a value in the query.
    adFeedLoader = env.app.http.get(
        env.scope, prefix + percentEncode(env.settings.getSetting("ovr").value_or(gameId)),
        {[this](const HttpReply& reply) { onArrival(reply.body, Source::Selector); },
         [this](const std::string& reason) { onFailure(reason); }},
        REPLY_LIMIT);
}

void AdvertFeed::readInstalled() {
    adFeedLoader = env.app.loaders.loadText(
        env.scope, context.localAdURL,
        {[this](const std::string& text) { onArrival(text, Source::Installed); },
         [this](const std::string& reason) { onFailure(reason); }});
}

void AdvertFeed::onArrival(std::string_view text, Source source) {
    env.log("Ad Loaded successfully.");
    std::vector<Xml> entries;
    try {
        // No text at all is a feed without entries, not a faulty one.
        if (!trim(text).empty())
            entries = Xml::parse(text, "advert feed").children("advert");
    } catch (const Error& fault) {
        env.console.textDebug(fault.what());
        return;
    }
    // This can only shorten the list: 100 entries become 64, while 10 stay 10.
    entries.resize(std::min(entries.size(), ADVERT_LIMIT));
    // An empty installed feed ends the search here; reading it again would go round for ever.
    if (!entries.empty())
        onEntries(entries);
    else if (source == Source::Selector)
        readInstalled();
}

void AdvertFeed::onFailure(const std::string& reason) {
    // The exchange yields the old flag, so the first failure goes on to the installed feed and a
    // second one stops. Without it, a broken installed feed would be read over and over.
    if (std::exchange(hasFallenBack, true))
        return;
    env.log("[ERROR] could not load ad from server. We will load local version.:" + reason);
    readInstalled();
}

} // namespace shell
