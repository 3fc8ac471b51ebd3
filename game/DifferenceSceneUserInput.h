#pragma once

#include "game/core/EmulatedMouseClickInterface.h"
#include "runtime/display/Sprite.h"

namespace game {

class DifferenceImage;
class Engine;

/// An unseen layer over the scene area that turns clicks, touches and keys into taps on the
/// current scene's pictures. Its coordinates are the scene's.
///
/// In mouse mode a click is the tap, and a cross-hair shows the same spot on the other picture. In
/// touch mode a finger would hide the spot, so the player drags a mirrored pair of cross-hairs and
/// taps one, which is answered on the other picture.
class DifferenceSceneUserInput : public runtime::Sprite, public EmulatedMouseClickInterface {
public:
    /// While `screenMenus` is visible the virtual cursor is not for this layer.
    DifferenceSceneUserInput(Engine& engine, const runtime::DisplayObject& screenMenus);

    /// Each is centred on its origin. The second is on the layer only in touch mode.
    const runtime::SpritePtr crossHair1;
    const runtime::SpritePtr crossHair2;

    void assignDifferenceImages(const std::shared_ptr<DifferenceImage>& first,
                                const std::shared_ptr<DifferenceImage>& second);
    /// The visible parts of the two pictures, in a scene area of that size.
    void receiveRects(const runtime::Rect& first, const runtime::Rect& second, runtime::Size area);

    void enableInput() { inputEnabled = true; }
    void disableInput() { inputEnabled = false; }

    void sendClick(runtime::Point point);
    /// Taps where the virtual cursor is, whatever the arguments.
    bool registerClick(double clickX, double clickY) override;

private:
    enum class ControlMode { None, Mouse, Touch };

    struct Side {
        std::weak_ptr<DifferenceImage> image;
        runtime::Rect rect;
    };

    void listen();
    void onPress();
    void onRelease();
    void onKey(int code);
    void onFrame();
    void recordTap(runtime::Point point);
    runtime::Point trackedPoint() const;
    /// The same spot on the other picture; none if the point is on neither.
    std::optional<runtime::Point> mirrorOf(runtime::Point point) const;

    Engine& engine;
    const runtime::DisplayObject& screenMenus;
    ControlMode controlMode = ControlMode::None;
    double dragTolerance;
    std::array<Side, 2> sides;
    bool inputEnabled = true;

    runtime::Point pressPoint;
    bool pointerDown = false;
    /// Null once the press can no longer become a tap.
    const Sprite* pressedCrossHair = nullptr;

    std::vector<runtime::Handle> listeners;
};

} // namespace game
