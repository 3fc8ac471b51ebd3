#pragma once

#include "runtime/native/ExtensionContext.h"

namespace game {

class Engine;

/// The game's front of the analytics client. Until a session has been started it drops what it is
/// told.
class StatsManager {
public:
    /// The native extension that serves as the client.
    static constexpr std::string_view EXTENSION_ID = "com.quendra.Analytics";

    explicit StatsManager(Engine& engine) : engine(engine) {}

    /// Puts "recordStat" on the bus.
    void registerActions();

    /// Signs in with the account of the configuration's `swfTracking`. `address` is that of the
    /// document that loaded the game.
    void startSession(std::string_view address);
    /// Counts one play.
    void startGame();
    void customMetric(std::string_view name, std::string_view group = "default");

private:
    Engine& engine;
    /// Missing until the session starts, and on a platform that has no analytics.
    runtime::ExtensionContext client;
};

} // namespace game
