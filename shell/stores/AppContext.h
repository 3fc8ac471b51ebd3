#pragma once

#include "shell/stores/DirectLinks.h"
#include "shell/stores/IURLHandler.h"
#include "shell/stores/PlatformType.h"

namespace shell {

/// All that differs from store to store. StoreContexts makes one.
struct AppContext {
    /// As `defaultDirectLink`: the store has no page that could be found by a package name.
    static constexpr std::string_view NO_LINK = "NA";

    PlatformType platform = PlatformType::NOOK;
    std::shared_ptr<IURLHandler> urlHandler;
    std::shared_ptr<const DirectLinks> directLinks;
    /// With a package name after it, the store's page of an app that has no direct link.
    std::string defaultDirectLink{NO_LINK};

    /// False keeps the app to its installed more-games picture and advert feed.
    bool useMoreGames = true;
    std::string moreGamesBaseURL;
    /// The last segment of the more-games page's address.
    std::optional<std::string> developer;
    /// The advert selector's address, to which the ad box adds the game.
    std::string inGameAdURL;
    /// The installed advert feed.
    std::string localAdURL;

    /// How far down the stage the game or the picker was moved, to centre it.
    int yOffset = 0;
    bool wrapperTapToResume = false;
    bool skipSplash = false;
    /// The controller keeps a test console.
    bool testing = false;

    std::string_view getPlatformName() const { return platformToString(platform); }

    /// Opens a link through the store's handler.
    void openLink(std::string_view link) const {
        urlHandler->handleURL(SimpleURL::parseString(link));
    }

    /// What a view that covers the screen may use of it: when the GPU renders, not the margins
    /// above and below the centred game.
    runtime::Rect usableArea(const runtime::Rect& screen, const Environment& env) const {
        return env.renderMode == "gpu" ? screen.grown(0, -yOffset) : screen;
    }
};

} // namespace shell
