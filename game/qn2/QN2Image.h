#pragma once

#include "game/qn2/QN2Difference.h"
#include "runtime/base/Xml.h"
#include "runtime/display/Sprite.h"

namespace game {

class AssetLibrary;

/// One of the survival mode's two pictures, centred in its half of the scene area and cut to it.
class QN2Image : public runtime::Sprite {
public:
    static constexpr std::size_t MAX_DIFS = 15;

    explicit QN2Image(const AssetLibrary& assets);

    /// Whether the tap was inside the hit area.
    runtime::Signal<bool> tapped;

    /// Shows that scene's picture with its first `patchCount` patches, and no outline.
    void showImage(std::size_t index, std::size_t patchCount, const runtime::Xml& imageSet);
    runtime::Size bitmapSize() const { return myBitmap->localBounds().size(); }
    /// In the picture's pixels.
    void setHitArea(const runtime::Rect& area) { hitArea = area; }
    void setMaskDimensions(runtime::Size half);
    /// Outlines the hit area.
    void showHint();

private:
    const AssetLibrary& assets;
    runtime::SpritePtr centered;
    std::shared_ptr<runtime::BitmapView> myBitmap;
    std::array<std::shared_ptr<QN2Difference>, MAX_DIFS> patches;
    runtime::SpritePtr outline;
    runtime::Rect hitArea;
};

} // namespace game
