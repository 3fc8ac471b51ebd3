#pragma once

#include "runtime/modules/LoaderView.h"
#include "shell/qngamewrapper/adservices/AdServer.h"

namespace shell {

/// The interstitial of the internal ad server, for the stores that have no ad networks: a picture
/// on a dimmed stage, which opens a link, and a button that closes it.
class InterstitialAdInternalSystem {
public:
    /// `gameId` is the game host's, and is read for each request.
    InterstitialAdInternalSystem(Environment& env, const AppContext& context, const Orvid& orvid,
                                 const std::optional<std::string>& gameId);
    InterstitialAdInternalSystem(const InterstitialAdInternalSystem&) = delete;
    InterstitialAdInternalSystem& operator=(const InterstitialAdInternalSystem&) = delete;
    ~InterstitialAdInternalSystem();

    /// Asks for an advert, in place of one that is on its way. Nothing appears until its picture
    /// has loaded; then it takes the place of one that is showing.
    void loadAndShowAd();

private:
    void buildParts();
    void buildCloseButton();
    bool onReply(const runtime::Value& reply);
    void onPictureLoaded();
    void onPictureClicked();
    void close() { overlay->removeFromParent(); }

    Environment& env;
    const AppContext& context;
    const std::optional<std::string>& gameId;
    AdServer server;
    /// Its own drawing is the backdrop.
    runtime::SpritePtr overlay = std::make_shared<runtime::Sprite>();
    /// Null until the first request.
    std::shared_ptr<runtime::LoaderView> imageLoader;
    SimpleURL adLink;     ///< Of the picture that shows.
    SimpleURL comingLink; ///< Of the picture that is loading.
};

} // namespace shell
