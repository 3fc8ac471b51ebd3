#pragma once

#include <string_view>

namespace game {

class TransitionManager;

/// An animation from a manager's `bitmap1` to its `bitmap2`, played in layers on that manager.
class ITransition {
public:
    virtual ~ITransition() = default;

    /// For display; the key is the registry's.
    virtual std::string_view name() const = 0;
    virtual void setTransitionManager(TransitionManager& manager) = 0;

    /// Takes the start time and adds the layers.
    virtual void run() = 0;
    /// Once a frame. When the time is used up, it calls the manager's `complete`.
    virtual void update() = 0;
    /// Removes the layers, whether the transition has ended or is interrupted.
    virtual void stop() = 0;
};

} // namespace game
