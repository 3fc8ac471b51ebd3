/*
 * Children are listed bottom first, so drawing runs forward through the list and hit testing
 * backward. Each child points back to its container without owning it, and the list and that link
 * change together. Adding and removing first settle both, then attach the child's whole subtree to
 * the stage or detach it, and only then announce it, so that listeners meet a finished tree.
 */
#include "runtime/display/Sprite.h"

#include "runtime/base/Error.h"
#include "runtime/display/DrawListBuilder.h"

#include <algorithm>
#include <ranges>

namespace runtime {

Sprite::~Sprite() {
    // Other owners may keep a child alive longer than its sprite.
    for (const DisplayObjectPtr& child : members)
        child->container = nullptr;
}

DisplayObjectPtr Sprite::childNamed(std::string_view childName) const {
    const auto found = std::ranges::find(members, childName, &DisplayObject::name);
    return found == members.end() ? nullptr : *found;
}

bool Sprite::contains(const DisplayObject& object) const {
    const DisplayObject* above = &object;
    while (above && above != this)
        above = above->container;
    return above != nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference could be to an erased element.
void Sprite::addChildAt(DisplayObjectPtr child, std::size_t index) {
    if (!child)
        throw Error("there is no child to add", Error::BadArgument);
    for (const DisplayObject* above = this; above; above = above->container)
        if (above == child.get())
            throw Error("a sprite cannot contain itself", Error::BadArgument);

    // Taken before the links change: a child that ends up off the stage is announced in the scope
    // it is leaving.
    Scope* formerScope = child->eventScope();
    if (child->container) {
        std::erase(child->container->members, child);
        child->container->contentChanged();
    }
    child->container = this;
    // The index counts after the child has left its old place. With A, B, C, moving A to 2 gives
    // B, C, A; an index of 3 is cut to 2 and gives the same.
    members.insert(members.begin() + static_cast<long>(std::min(index, members.size())), child);
    contentChanged();
    // A move between parents on the same stage, or between two off it, is not announced.
    if (child->onStage != onStage) {
        child->attach(onStage);
        child->announce(onStage ? child->eventScope() : formerScope);
    }
}

void Sprite::removeChild(DisplayObject& child) {
    const auto place = std::ranges::find(members, &child, &DisplayObjectPtr::get);
    if (place == members.end())
        return;
    // The list may hold the last owner, and the child is still used after it is erased.
    const DisplayObjectPtr kept = std::move(*place);
    Scope* scope = child.eventScope();
    members.erase(place);
    child.container = nullptr;
    contentChanged();
    if (child.onStage) {
        child.attach(nullptr);
        child.announce(scope);
    }
}

void Sprite::removeChildren() {
    // A listener may drop the last owner of this sprite.
    const auto self = weak_from_this().lock();
    // Goes through a copy, as each removal changes the list. A child that a listener has already
    // taken out is passed over.
    for (const DisplayObjectPtr& child : std::vector(members))
        removeChild(*child);
}

Rect Sprite::localBounds() const {
    Rect all;
    for (const Shape& shape : graphics.shapes())
        all = all.united(shape.bounds());
    for (const DisplayObjectPtr& child : members)
        all = all.united(child->bounds());
    return all;
}

void Sprite::draw(const DrawListBuilder& builder) const {
    for (const Shape& shape : graphics.shapes())
        builder.addShape(shape);
    for (const DisplayObjectPtr& child : members)
        builder.addChild(*child);
}

DisplayObject::Hit Sprite::hitContent(Point local, bool anything) {
    const bool answers = mouseEnabled || anything;
    if (!answers && !mouseChildren)
        return {};
    // As one, the children only tell whether they cover the point, even those closed to the
    // pointer, and the sprite itself becomes the target. Otherwise the topmost child with a target
    // wins.
    const bool asOne = anything || !mouseChildren;
    for (const DisplayObjectPtr& child : members | std::views::reverse) {
        const Hit found = child->hit(local, asOne);
        if (found.target && !asOne)
            return found;
        // A child covers the point but names no target: the sprite answers for it if it can, else
        // the search goes on below.
        if (found.covered && answers)
            return {true, this};
    }
    const auto holdsPoint = [local](const Shape& shape) { return shape.contains(local); };
    return answers && std::ranges::any_of(graphics.shapes(), holdsPoint) ? Hit{true, this} : Hit{};
}

void Sprite::attach(Stage* stage) {
    DisplayObject::attach(stage);
    for (const DisplayObjectPtr& child : members)
        child->attach(stage);
}

void Sprite::announce(Scope* scope) {
    DisplayObject::announce(scope);
    // A child with its own scope passes that one on to its subtree in place of the parent's. The
    // copy lets listeners change the list meanwhile.
    for (const DisplayObjectPtr& child : std::vector(members))
        child->announce(child->ownScope ? child->ownScope : scope);
}

} // namespace runtime
