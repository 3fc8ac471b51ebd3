#pragma once

#include "runtime/display/FrameSources.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Window.h"

namespace runtime {

class Compositor;
class Input;

enum class ScaleMode {
    ShowAll,  ///< Whole and undistorted, between black bars.
    NoScale,  ///< One unit to one unit of the window; the stage is as large as the window.
    NoBorder, ///< Fills the window undistorted; what overflows is cut off.
    ExactFit, ///< Stretched to the window.
};
enum class StageAlign { Center, TopLeft, Bottom };
/// Low smooths no bitmap and best smooths all; otherwise each decides for itself.
enum class Quality { Low, Medium, High, Best };
enum class IdleMode { Normal, KeepAwake };

/// "showAll", "best", "rotatedLeft" and so on.
std::string_view nameOf(ScaleMode mode);
std::string_view nameOf(Quality quality);
std::string_view nameOf(Orientation orientation);

/// The root of the display tree of one window. Connect to its signals through `Scope::listen`.
class Stage final : public Sprite {
public:
    /// Pictures hold no more detail than this many pixels to a unit; past it the platform scales.
    static constexpr double DENSEST_FRAME = 2;

    Stage(Scope& scope, std::unique_ptr<Window> window, Size logicalSize);
    ~Stage() override;

    Quality quality = Quality::High;
    Color backgroundColor = BLACK;

    Signal<KeyEvent&> keyPressed;
    Signal<> resized; ///< When `size` changes, which it does only without scaling.
    Signal<bool> fullScreenChanged;
    /// The app as a whole gained or lost the player's attention. Only the main stage tells.
    Signal<> activated;
    Signal<> deactivated;

    /// The logical size, or the window's without scaling.
    Size size() const;
    ScaleMode scaleMode() const { return scaling; }
    void setScaleMode(ScaleMode mode);
    StageAlign align() const { return alignment; }
    void setAlign(StageAlign align) { alignment = align; }

    bool isFullScreen() const { return surface->isFullScreen(); }
    /// Throws an Error if the system refuses.
    void setFullScreen(bool on);
    IdleMode idleMode() const { return idling; }
    void setIdleMode(IdleMode mode);

    /// For its size, title, icon and orientation.
    Window& window() const { return *surface; }
    /// A layer that stays above all the stage's children, for views such as a web page.
    Sprite& overlay() const { return *topLayer; }

    /// In the stage's coordinates.
    Point pointer() const;
    /// The object that would hear a press at that point of the stage.
    DisplayObject& objectAt(Point point);
    /// From the stage's coordinates to the window's.
    Matrix toWindow() const;
    /// From the stage's coordinates to the pixels of `frame`.
    Matrix toFrame() const;

    void handle(const WindowEvent& event);
    /// Repaints and presents what has changed, and gives the number of pixels that were.
    long render();
    /// What the window shows, as of the last `render`.
    const Bitmap& frame() const;
    /// The memory held by the scaled pictures that are kept to paint the next frames quickly.
    std::size_t keptPictureBytes() const;

private:
    friend DisplayObject;

    /// What decides the frame beside the tree and its sources.
    struct Framing {
        Size frame;
        Matrix placement;
        PixelRect clip;
        Quality quality;
        Color background;

        bool operator==(const Framing&) const = default;
    };

    Size frameSize() const;
    void noticeReshape();
    void noteDrawingChange();
    std::uint64_t drawingChanges() const { return changesHeard; }
    void pressKey(KeyEvent event);
    void letGoOfPicturesOnceStill();

    Scope& scope;
    std::unique_ptr<Window> surface;
    Size logicalSize;
    ScaleMode scaling = ScaleMode::ShowAll;
    StageAlign alignment = StageAlign::Center;
    IdleMode idling = IdleMode::Normal;
    Size toldSize;
    bool toldFullScreen = false;
    SpritePtr topLayer;
    std::unique_ptr<Compositor> compositor;
    std::unique_ptr<Input> input;
    /// Something in the tree may look different from the frame that was last built.
    bool outOfDate = true;
    std::uint64_t changesHeard = 0;
    std::optional<Framing> built;
    FrameSources sources;
    /// Until the scaled pictures go, if no frame is painted before.
    Handle stillness;
};

} // namespace runtime
