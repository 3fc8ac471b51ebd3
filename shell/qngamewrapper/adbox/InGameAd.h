#pragma once

#include "shell/qngamewrapper/adbox/AdvertFeed.h"
#include "shell/qngamewrapper/adbox/AdvertRotator.h"

namespace shell {

/// An ad box: a small advert directly above the game or the picker. It holds the maker's adverts
/// or, with the setting "cpm", the banner network's view, and is as large as what it holds.
/// Each box is used once; destroying it shuts it down.
class InGameAd {
public:
    InGameAd(Environment& env, const AppContext& context, const QNGameDataAPI& gameData,
             std::string gameId);
    InGameAd(const InGameAd&) = delete;
    InGameAd& operator=(const InGameAd&) = delete;
    ~InGameAd();

    /// The position is the stage's, before any forced scaling. The box appears when it has
    /// something to show, unless it has been hidden meanwhile.
    void loadAndShowAd(runtime::Point position);
    void hideAd();
    void showAd();
    void showNextAd();

private:
    void fill(const std::vector<runtime::Xml>& entries);

    Environment& env;
    const AppContext& context;
    const QNGameDataAPI& gameData;
    std::string gameId;
    runtime::SpritePtr adContainer = std::make_shared<runtime::Sprite>();
    std::optional<AdvertFeed> feed;
    std::shared_ptr<AdvertRotator> adRotator;
    bool wanted = false; ///< On the stage.
};

} // namespace shell
