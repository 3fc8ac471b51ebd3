#pragma once

#include "shell/bridges/flurry/Flurry.h"
#include "shell/bridges/kiip/Kiip.h"
#include "shell/bridges/rating/RatingPrompt.h"
#include "shell/qngamewrapper/GiftizOverlay.h"
#include "shell/qngamewrapper/GrambleOverlay.h"
#include "shell/qngamewrapper/SocialShareWrapper.h"
#include "shell/qngamewrapper/TinyPartners.h"

namespace shell {

/// The outside services that a build may switch on round the game. The game host tells what
/// happens in the game, and this passes it on to those that are on.
class Partners {
public:
    explicit Partners(Environment& env) : env(env), settings(env.settings), console(env.console) {}

    // Steps of the start-up. Each does nothing unless its setting asks for it.
    void startRatingPrompt();
    void startKiip();
    void startKochava();
    void startOffers();
    void startPlayHaven();
    void startGiftiz();
    void startSharing();
    void startAdMob();
    void startFlurry();
    void startGramble();

    bool useGramble() const { return grambleOverlay.has_value(); }

    /// The partners' buttons show in the main menu only.
    void onGameState(std::string_view state);
    void onAchievement(const std::string& id);
    void onShopScreen();
    /// A command that is none of theirs is ignored.
    void onCustomCommand(std::string_view command);
    /// Counts a request for an interstitial as an event for the rating prompt. True if that brings
    /// up the prompt, which then takes the advert's turn.
    bool offerTurnToRatingPrompt();
    /// Only the first call counts.
    void onAppQuit();

private:
    Environment& env;
    const ALSettings& settings;
    DebugConsole& console;

    std::optional<RatingPrompt> ratingPrompt;
    std::optional<Kiip> kiip;
    std::optional<TinyPartners> tinyPartners;
    std::optional<GiftizOverlay> giftizOverlay;
    std::optional<SocialShareWrapper> socialShare;
    std::optional<Flurry> flurry;
    std::optional<GrambleOverlay> grambleOverlay;
    runtime::Handle bannerFailures;
};

} // namespace shell
