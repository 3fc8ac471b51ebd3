#pragma once

#include "game/transitions/core/ITransition.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Clock.h"

namespace game {

/// The timing that all transitions share. A kind says how long it lasts and builds a layer of
/// views of the two snapshots, which it then only moves and fades: no pixel is ever copied.
class TransitionBase : public ITransition {
public:
    std::string transitionName;

    std::string_view name() const override { return transitionName; }
    TransitionManager& transitionManager() const { return *manager; }
    void setTransitionManager(TransitionManager& owner) override { manager = &owner; }

    void run() override;
    void update() override;
    void stop() override;

protected:
    /// Arranges the layer for a progress from 0 to 1. What it holds is let go at the end.
    using Animation = std::function<void(double progress)>;

    explicit TransitionBase(std::string displayName) : transitionName(std::move(displayName)) {}

    /// In milliseconds, given the manager's `transitionTime`.
    virtual double durationFor(double seconds) const { return seconds * 1000; }
    /// One unit of the layer is one logical pixel of the snapshots.
    virtual Animation build(runtime::Sprite& layer, const runtime::BitmapPtr& from,
                            const runtime::BitmapPtr& to) = 0;

    /// Both ease in and out, and pass through 0.5 half-way.
    static double cubicInterpolate(double progress);
    static double quadInterpolate(double progress);

private:
    TransitionManager* manager = nullptr;
    runtime::Milliseconds startTime = 0;
    runtime::Milliseconds duration = 0;
    runtime::DisplayObjectPtr still; ///< The old snapshot, shown until the first update.
    runtime::SpritePtr moving;
    Animation animation;
};

} // namespace game
