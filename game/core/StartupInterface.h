#pragma once

namespace game {

/// The preloader, as a host plug-in sees it.
class StartupInterface {
public:
    virtual ~StartupInterface() = default;

    virtual bool gameLoaded() const = 0;
    /// Hands over to the game. Only the first request counts.
    virtual void startup() = 0;
};

} // namespace game
