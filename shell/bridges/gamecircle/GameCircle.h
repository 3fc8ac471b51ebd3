/*
 * Forwards requests for leaderboards and achievements to the client package as named calls, and
 * opens the inherited `onReport` to callers so that they can hear its reports. The set-up goes
 * through plain `call`, the four requests made during play through `callOrThrow`. Ids, scores and
 * percentages go out as given, with no range check here.
 */
#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The client package of Amazon GameCircle: leaderboards and achievements.
class GameCircle : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "client.gamecircle";
    static constexpr std::string_view CONTEXT_TYPE = "GameCircle";

    // Features.
    static constexpr std::string_view ACHIEVEMENTS = "achievements";
    static constexpr std::string_view LEADERBOARDS = "leaderboards";
    static constexpr std::string_view WHISPERSYNC = "whispersync";
    // Its reports.
    static constexpr std::string_view SERVICE_READY = "serviceReady";
    static constexpr std::string_view SERVICE_NOT_READY = "serviceNotReady";
    using NativeBridge::onReport;

    explicit GameCircle(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    // The features travel as one argument that is itself a list: {ACHIEVEMENTS, LEADERBOARDS}
    // arrives as a single argument with two entries, not as two arguments.
    void create(const runtime::List& features) const { call("create", {runtime::Value(features)}); }

    // These throw if the package fails.
    void showLeaderboard(std::string_view id) const { callOrThrow("showLeaderboard", {id}); }
    void submitScore(std::string_view id, int score) const {
        callOrThrow("submitScore", {id, score});
    }
    void showAchievements() const { callOrThrow("showAchievements"); }
    void submitProgress(std::string_view achievement, int percent) const {
        callOrThrow("submitProgress", {achievement, percent});
    }
};

} // namespace shell
