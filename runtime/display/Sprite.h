#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/Graphics.h"

namespace runtime {

/// A container with a vector drawing of its own beneath its children.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    Graphics graphics{[this] { contentChanged(); }};
    /// False makes the sprite answer the pointer for all that it holds.
    bool mouseChildren = true;

    /// Bottom first.
    const std::vector<DisplayObjectPtr>& children() const { return members; }
    /// The first child of that name, or null.
    DisplayObjectPtr childNamed(std::string_view childName) const;
    /// Whether the object is this sprite or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

    /// Puts the child on top, taking it from any other parent.
    void addChild(const DisplayObjectPtr& child) { addChildAt(child, members.size()); }
    /// An index past the end is the top. Throws an Error if the sprite would contain itself.
    void addChildAt(DisplayObjectPtr child, std::size_t index);

    /// Makes a child and puts it on top.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing if the object is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    /// Switches both pointer flags.
    void setPointerEnabled(bool enabled) { mouseEnabled = mouseChildren = enabled; }

    Rect localBounds() const override;

protected:
    void draw(const DrawListBuilder& builder) const override;
    Hit hitContent(Point local, bool anything) override;
    void attach(Stage* stage) override;
    void announce(Scope* scope) override;
    bool tellsItsChanges() const override { return true; }

private:
    std::vector<DisplayObjectPtr> members;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace runtime
