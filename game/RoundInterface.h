#pragma once

#include "game/effects/ParticleEmitter.h"

#include <memory>
#include <string_view>

namespace game {

class DifferenceArea;

/// The round controller, as a scene and its parts see it. Rectangles are in the scene's
/// coordinates.
class RoundInterface {
public:
    virtual ~RoundInterface() = default;

    /// The box in which a scene lays its pictures out, in whole pixels.
    virtual runtime::Size sceneSize() const = 0;

    /// After both pictures have marked the patch found.
    virtual void foundDifference(const DifferenceArea& hit) = 0;
    virtual void badSelection() = 0;

    /// Starts a sparkle round a patch, which runs until it is made finite.
    virtual std::shared_ptr<ParticleEmitter> showRevealEffect(const runtime::Rect& patch) = 0;
    virtual void showGoodEffect(const runtime::Rect& patch) = 0;

    /// Hands the text straight to the game's action handler.
    virtual void runGameAction(std::string_view text) = 0;
};

} // namespace game
