#pragma once

#include "runtime/base/Signal.h"
#include "runtime/display/Drawn.h"
#include "runtime/display/Events.h"
#include "runtime/graphics/Filter.h"

#include <optional>
#include <string>

namespace runtime {

class DrawListBuilder;
class Layer;
class Scope;
class Sprite;
class Stage;

/// The view through which an object's descendants are seen when they rotate in depth.
struct Perspective {
    double fieldOfView =
        55; ///< In degrees, across twice the vanishing point's distance from x = 0.
    Point vanishingPoint;

    bool operator==(const Perspective&) const = default;
};

/// A node of the display tree; always owned by a shared_ptr.
///
/// Its properties are fields that read as plain values. Those that decide how it looks tell its
/// stage when they change, so that a still screen costs no drawing; the compositor compares each
/// frame that is drawn with the last and repaints what differs. An object whose position or scale
/// is not finite is not drawn and takes no pointer.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    std::string name;
    Drawn<double> x{*this, 0};
    Drawn<double> y{*this, 0};
    Drawn<double> scaleX{*this, 1};
    Drawn<double> scaleY{*this, 1};
    Drawn<double> rotation{*this, 0}; ///< In degrees, clockwise.
    /// In degrees. A positive `rotationY` brings the right side towards the viewer, a negative
    /// `rotationX` the bottom. They change only how the object is drawn, not its bounds.
    Drawn<double> rotationX{*this, 0};
    Drawn<double> rotationY{*this, 0};
    Drawn<double> alpha{*this, 1};
    Drawn<bool> visible{*this, true};
    /// Outside this rectangle of its own coordinates the object is neither seen nor hit.
    Drawn<std::optional<Rect>> mask{*this, std::nullopt};
    Drawn<std::vector<Filter>> filters{*this, {}};
    /// Drawn as one picture, as an object with filters is, so that its alpha fades it as a whole.
    /// Otherwise each thing in it is faded by itself, and what lies beneath shows through: dark
    /// letters on a light ground all but vanish while both are faint.
    Drawn<bool> flattened{*this, false};
    /// Without one, that of the nearest ancestor holds; the stage's looks at its own centre.
    Drawn<std::optional<Perspective>> perspective{*this, std::nullopt};
    /// False lets the pointer through the object itself, though not through its children.
    bool mouseEnabled = true;
    /// Shows the hand while the pointer is over the object or anything in it.
    bool handCursor = false;

    Signal<PointerEvent&> pressed;
    Signal<PointerEvent&> released; ///< Wherever the press began.
    Signal<PointerEvent&> clicked;  ///< After `released`, if the press was on the same object.
    Signal<PointerEvent&> pointerOver;
    Signal<PointerEvent&> pointerOut;
    Signal<PointerEvent&> pointerMoved;
    Signal<PointerEvent&> wheelTurned;
    /// Parents hear these before their children.
    Signal<> addedToStage;
    Signal<> removedFromStage;

    Sprite* parent() const { return container; }
    /// Null while the object is not on a stage.
    Stage* stage() const { return onStage; }
    /// Destroys the object if its parent was the last owner.
    void removeFromParent();

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// From the object's coordinates to its parent's.
    Matrix transform() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// The pointer in the object's coordinates; (0, 0) off the stage.
    Point pointerPosition() const;
    /// The window's pixels to one of the object's units, across and down; 1 off the stage.
    /// A bitmap of that density is shown pixel for pixel.
    Point pixelScale() const;

    /// All that the object holds, hidden or not, in its own coordinates. Masks and filters do not
    /// count.
    virtual Rect localBounds() const = 0;
    Rect boundsIn(const DisplayObject& space) const;
    /// In the parent's coordinates.
    Rect bounds() const { return transform().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// Makes the events of this object and all in it belong to a scope, which must outlive the
    /// object's time on the stage. Once the scope is closed they hear nothing more.
    void setScope(Scope* scope) { ownScope = scope; }
    /// Its own, or that of the nearest ancestor with one.
    Scope* eventScope() const;

protected:
    /// What a point meets.
    struct Hit {
        bool covered = false;            ///< Something lies under the point.
        DisplayObject* target = nullptr; ///< Null if that is only a picture: its parent answers.
    };

    virtual void draw(const DrawListBuilder& builder) const = 0;
    /// With `anything` set, the pointer flags are ignored.
    virtual Hit hitContent(Point local, bool anything) = 0;
    /// Records where the object now is. Calls no listener.
    virtual void attach(Stage* stage);
    /// Tells the listeners of an arrival or departure, as an event of the scope.
    virtual void announce(Scope* scope);
    /// For a subclass whose drawing follows state of its own: the next frame may look different.
    void contentChanged();
    /// Whether `draw` follows only what tells the stage of its changes: the properties, what
    /// calls `contentChanged`, and the versions of the bitmaps that it draws. An object that
    /// cannot tell is drawn anew every frame in which it is seen.
    virtual bool tellsItsChanges() const { return false; }

private:
    friend void noteDrawingChange(DisplayObject& object);
    friend DrawListBuilder;
    friend Sprite;
    friend Stage;

    /// The transform to the stage's coordinates, as of a count of the stage's changes.
    struct KeptTransform {
        const Stage* stage;
        std::uint64_t changes;
        Matrix toStage;
    };

    Hit hit(Point inParent, bool anything);
    Matrix globalTransform() const;

    Sprite* container = nullptr;
    Stage* onStage = nullptr;
    bool announcedOnStage = false;
    Scope* ownScope = nullptr;
    /// The object as one picture, while it has filters or is flattened.
    mutable std::unique_ptr<Layer> layer;
    /// Pointer tracking asks for it every frame, while it seldom changes.
    mutable std::optional<KeptTransform> keptTransform;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace runtime
