#pragma once

#include "runtime/display/Events.h"
#include "runtime/graphics/Bitmap.h"

#include <string>
#include <variant>

namespace runtime {

enum class Cursor { Arrow, Hand, Text };
enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown };

/// What a platform offers of one window. Sizes and positions are in the desktop's units.
class Window {
public:
    static constexpr double LONGEST_SIDE = 8192;

    virtual ~Window() = default;

    virtual Size size() const = 0;
    /// Larger than `size` on a dense display.
    virtual Size pixelSize() const = 0;
    /// A size that is not positive is ignored.
    virtual void resize(Size size) = 0;
    virtual bool isFullScreen() const = 0;
    /// False if the system refuses.
    virtual bool setFullScreen(bool on) = 0;
    virtual bool isMinimised() const = 0;
    virtual void raise() = 0;
    virtual void hide() = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setIcon(const Bitmap& icon) = 0;

    /// Stretches the frame over the window. It differs from the last one only in `changed`.
    virtual void present(const Bitmap& frame, std::span<const PixelRect> changed) = 0;
    /// The window's own pixels, if it has them in the frame's layout and size, for a frame to be
    /// painted straight into: then `present` only shows what changed. Null otherwise. The same
    /// bitmap comes back for as long as it keeps what was painted into it; a new one starts with
    /// pixels of no meaning. Only this call replaces it, and the old one must not be used after.
    virtual BitmapPtr canvas(Size /*pixelSize*/) { return nullptr; }

    virtual void setCursor(Cursor cursor) = 0;
    virtual void setTextInput(bool on) = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual void setKeepAwake(bool on) = 0;

    /// Only a device that can be turned has more than the default orientation.
    virtual bool supportsOrientationChange() const { return false; }
    virtual Orientation orientation() const { return Orientation::Default; }
    virtual void setOrientation(Orientation /*orientation*/) {}
};

/// What a platform reports of a window.
namespace windowEvent {

struct Pointer {
    enum class Action { Move, Press, Release, Leave };
    Action action = Action::Move;
    Point position;
    bool touch = false; ///< A finger, which does not hover.
};
struct Wheel {
    double notches = 0;
};
struct Text {
    std::string typed;
};
struct Focus {
    bool gained = false;
};
/// Its size or full-screen state changed, or its picture was lost.
struct Reshape {};
struct Close {};

} // namespace windowEvent

using WindowEvent =
    std::variant<windowEvent::Pointer, windowEvent::Wheel, KeyEvent, windowEvent::Text,
                 windowEvent::Focus, windowEvent::Reshape, windowEvent::Close>;

/// A platform's desktop.
class WindowSystem {
public:
    enum class Kind { Main, Utility };

    virtual ~WindowSystem() = default;

    /// Throws an Error if there is no display.
    virtual std::unique_ptr<Window> openWindow(Kind kind, const std::string& title, Size size) = 0;
};

} // namespace runtime
