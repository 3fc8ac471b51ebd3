#pragma once

#include "game/core/ExternalAPIBase.h"

namespace game {

class Engine;

/// The hub of the host plug-ins. It sends each external action to all of them and puts each
/// question to one after another, in the order in which they were added.
class ExternalAPIManager {
public:
    /// The native extension whose functions are those of the web page that embeds the game.
    static constexpr std::string_view PAGE_BRIDGE_ID = "com.quendra.PageBridge";

    explicit ExternalAPIManager(Engine& engine) : engine(engine) {}

    /// Puts "openURL", "externalAPICall" and "externalInterfaceCall" on the bus.
    void registerActions();
    void addAPI(std::unique_ptr<ExternalAPIBase> plugin);

    void doAction(std::string_view name, runtime::Value argument = "undefined",
                  ExternalAction::Further further = {});

    /// Each gives the first plug-in's answer; without one, what it was given.
    std::string translateText(std::string_view text) const;
    std::string resolveUpdatePath(std::string_view path) const;
    /// In [0, 1), unless a plug-in answers otherwise.
    double random() const;

    /// Fills in the link's references and opens it in the system's browser.
    void openURL(std::string_view link, std::string_view fromWhere = "undefined");
    /// Calls a function of the web page that embeds the game, if there is one, with at most three
    /// values.
    void externalInterfaceCall(std::string_view function, const runtime::List& values);

private:
    Engine& engine;
    std::vector<std::unique_ptr<ExternalAPIBase>> plugins;
};

} // namespace game
