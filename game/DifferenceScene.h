#pragma once

#include "game/BrennickTimer.h"
#include "game/CaptureInterface.h"
#include "game/DifferenceImage.h"
#include "game/RoundInterface.h"

namespace game {

/// One puzzle: two copies of a picture that differ in some patches, and the clock that runs while
/// the player looks for them. It must be owned by a shared_ptr.
///
/// A game keeps all its scenes, but only the one on the stage holds its pictures' pixels.
class DifferenceScene : public runtime::Sprite, public CaptureInterface {
public:
    enum class Orientation { TopBottom, LeftRight };

    /// `element` is the scene's `imageSet`.
    DifferenceScene(Engine& engine, RoundInterface& round, runtime::Xml element);

    const runtime::Xml myData;
    /// Top or left, and bottom or right.
    const std::shared_ptr<DifferenceImage> orgImage;
    const std::shared_ptr<DifferenceImage> difImage;
    /// The seconds that the scene has taken.
    BrennickTimer timer;
    /// Given a DifferenceEvent.
    runtime::Signal<std::string_view> notice;

    // For the round controller to set.
    double numDifferences = 10; ///< How many to display.
    double findCount = 0;       ///< How many finds solve the scene.
    std::string transition = "pageTurn";
    bool loaded = false;

    RoundInterface& round() const { return controller; }
    Orientation orientation() const { return arrangement; }
    std::size_t currentDifferences() const { return chosenCount; }
    int foundNumber() const { return finds; }

    void setBitmaps(const runtime::PicturePtr& picture);
    /// Chooses the differences and places the patches; element k describes patch k.
    void prepareDifferences(std::span<const runtime::Xml> difAreas,
                            std::span<const runtime::PicturePtr> patches,
                            std::string_view correctSide = "");

    /// The steps of `prepareDifferences` that follow its choice. Each lays the pair out again.
    void receiveDifferenceAreas(std::span<const runtime::Xml> difAreas,
                                std::span<const runtime::PicturePtr> patches);
    void receiveStates(std::span<const PatchState> states);
    void updateLayout();

    /// Each picture with its patches and its menu, in the scene's coordinates.
    runtime::Rect getOrgRect() const { return orgImage->bounds(); }
    runtime::Rect getDifRect() const { return difImage->bounds(); }

    /// Sets the time allowed and starts the clock, without resetting it.
    void beginShowingScene();
    void finishShowingScene() { timer.stop(); }

    /// Whether a patch of either picture took the hint.
    bool showHint(int level);
    void foundDifference(const DifferenceArea& hit, std::size_t index);

    /// "currentOrg" or "currentDif": that picture, on black.
    runtime::BitmapPtr getBitmapData(std::string_view snapshot) const override;

private:
    void layOutTopBottom(runtime::Size area, const runtime::Xml& menu);
    void layOutLeftRight(runtime::Size area, const runtime::Xml& menu, double pictureHeight);
    void countdownTick();

    Engine& engine;
    RoundInterface& controller;
    runtime::SpritePtr separator;
    Orientation arrangement = Orientation::TopBottom;
    std::size_t chosenCount = 0;
    int finds = 0;
};

} // namespace game
