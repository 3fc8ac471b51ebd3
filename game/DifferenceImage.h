#pragma once

#include "game/DifferenceArea.h"
#include "game/DifferenceChoice.h"
#include "game/core/ActionInterface.h"

namespace game {

class MenuScreen;

/// One of a scene's two pictures: the base picture, a copy of every patch above it, and over both
/// the menu that the scene's own element describes.
class DifferenceImage : public runtime::Sprite, public ActionInterface {
public:
    DifferenceImage(Engine& engine, DifferenceScene& scene);

    /// Both of these build the in-scene menu anew.
    void showBitmap(runtime::PicturePtr base);
    /// Makes one copy for each patch that has an element.
    void receiveDifferenceAreas(std::span<const runtime::Xml> difAreas,
                                std::span<const runtime::PicturePtr> patches);
    /// `shown` picks this picture's flag from each state.
    void receiveStates(std::span<const PatchState> states, bool PatchState::*shown);

    /// The base picture in the scene's coordinates; empty before `showBitmap`.
    runtime::Rect bitmapRect() const { return currentBitmap->bounds().translated(position()); }
    const std::vector<std::shared_ptr<DifferenceArea>>& difAreaList() const { return areas; }
    std::size_t differencesTotal() const { return areas.size(); }

    /// A tap, relative to the corner of the part of the picture that lies inside the scene area.
    void registerClick(double clickX, double clickY);
    /// Whether one of the copies took the hint.
    bool showHint(int level);
    void foundDifference(const DifferenceArea& hit, std::size_t index);
    void hideDifferences();
    void updateHilites();

    void performAction(std::string_view /*text*/) override {}

private:
    void createMenuItems();
    DifferenceArea* nearestValidArea(runtime::Point point) const;

    Engine& engine;
    DifferenceScene& scene;
    std::shared_ptr<runtime::PictureView> currentBitmap;
    runtime::SpritePtr areaLayer;
    runtime::SpritePtr menuLayer;
    std::vector<std::shared_ptr<DifferenceArea>> areas;
    std::shared_ptr<MenuScreen> menuScreen;
};

} // namespace game
