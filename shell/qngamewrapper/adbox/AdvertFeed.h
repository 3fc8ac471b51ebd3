#pragma once

#include "shell/stores/AppContext.h"

namespace shell {

/// One search for the adverts of an ad box: at the maker's advert selector, and in the feed that
/// is installed with the app if the selector fails or has none. Destroying it ends the search.
class AdvertFeed {
public:
    /// All adverts of a feed load their pictures at once, so those beyond this are left out.
    static constexpr std::size_t ADVERT_LIMIT = 64;

    using OnEntries = std::function<void(const std::vector<runtime::Xml>& entries)>;

    /// `onEntries` is called on a later turn, and only if there are any.
    AdvertFeed(Environment& env, const AppContext& context, const std::string& gameId,
               OnEntries onEntries);
    AdvertFeed(const AdvertFeed&) = delete;
    AdvertFeed& operator=(const AdvertFeed&) = delete;

private:
    enum class Source { Selector, Installed };

    void askSelector(const std::string& gameId);
    void readInstalled();
    void onArrival(std::string_view text, Source source);
    void onFailure(const std::string& reason);

    Environment& env;
    const AppContext& context;
    OnEntries onEntries;
    runtime::Handle adFeedLoader;
    bool hasFallenBack = false;
};

} // namespace shell
