/*
 * Turns the elements of an index into display objects and keyframe tracks. `build` descends
 * through `childrenOf` and `create`, which call each other for nested groups, while `addTracks`
 * gathers the keys of the whole tree in one timeline. That timeline is moved into the clip at the
 * end, so a builder serves for one build. Pictures are looked up in the module, which must already
 * hold them.
 */
#include "runtime/modules/ClipBuilder.h"

#include "runtime/display/BitmapView.h"
#include "runtime/display/TextField.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {
namespace {

/// A property that an element or a key can give, by its own name or else by a shared one.
struct Movable {
    Drawn<double> DisplayObject::*property;
    std::string_view name;
    std::string_view sharedName = name;

    // The own name wins over the shared one: with scale 2 and scaleX 3, scaleX becomes 3 and
    // scaleY 2. A value that is not finite counts as not given.
    std::optional<double> in(const Xml& element) const {
        const double value = element.number(name, element.number(sharedName, NOT_A_NUMBER));
        return std::isfinite(value) ? std::optional(value) : std::nullopt;
    }
};

constexpr std::array<Movable, 6> MOVABLES{{
    {&DisplayObject::x, "x"},
    {&DisplayObject::y, "y"},
    {&DisplayObject::scaleX, "scaleX", "scale"},
    {&DisplayObject::scaleY, "scaleY", "scale"},
    {&DisplayObject::rotation, "rotation"},
    {&DisplayObject::alpha, "alpha"},
}};

// A number that the element does not give leaves the object's own default in place.
void applyCommonAttributes(const Xml& element, DisplayObject& object) {
    object.name = element.attribute("name");
    object.visible = element.attribute("visible") != "false";
    object.handCursor = element.flag("hand");
    for (const Movable& movable : MOVABLES)
        if (const auto value = movable.in(element))
            object.*movable.property = *value;
}

void showOnHover(DisplayObject& object, Sprite& group) {
    // The group's signals keep these listeners, so a strong pointer would hold the object for as
    // long as the group lives. The trailing pack swallows whatever arguments a signal passes.
    const auto setVisible = [weak = object.weak_from_this()](bool visible, auto&...) {
        if (const DisplayObjectPtr shown = weak.lock())
            shown->visible = visible;
    };
    object.visible = false;
    // It appears under a finger between press and release, which must meet the same object.
    object.mouseEnabled = false;
    group.pointerOver.connect(std::bind_front(setVisible, true)).detach();
    group.pointerOut.connect(std::bind_front(setVisible, false)).detach();
    // A group taken away from under the pointer must not come back with the object still showing.
    group.removedFromStage.connect(std::bind_front(setVisible, false)).detach();
}

DisplayObjectPtr createRect(const Xml& element) {
    const auto sprite = std::make_shared<Sprite>();
    sprite->graphics.drawRoundRect(
        {0, 0, element.number("width"), element.number("height")}, element.number("radius"),
        Color{toColor(element.attribute("color")), element.number("fillAlpha", 1)});
    return sprite;
}

DisplayObjectPtr createText(const Xml& element, const Fonts& fonts) {
    const TextFormat plain;
    const TextFormat format{.font = element.attribute("font", plain.font),
                            .size = element.number("size", plain.size),
                            .color = toColor(element.attribute("color")),
                            .bold = element.flag("bold"),
                            .align = textAlignNamed(element.attribute("align")),
                            .leading = element.number("leading")};
    const auto field = std::make_shared<TextField>(fonts, format, element.text());
    // Each side falls back on its present size, so an element may give just a width.
    field->setSize({element.number("width", field->size().width),
                    element.number("height", field->size().height)});
    field->setWordWrap(element.flag("wrap"));
    field->editable = element.flag("editable");
    // Editing implies selecting, whatever the element says.
    field->selectable = field->editable || element.flag("selectable");
    return field;
}

} // namespace

bool ClipBuilder::isObject(std::string_view elementName) {
    return elementName == "group" || elementName == "rect" || elementName == "picture" ||
           elementName == "text";
}

ClipPtr ClipBuilder::build(const Xml& element, Scope& scope) && {
    // This must come before the timeline is moved away, as it fills the tracks.
    const auto children = childrenOf(element);
    timeline.loops = element.flag("loop");
    auto clip = std::make_shared<Clip>(scope, std::move(timeline));
    for (const DisplayObjectPtr& child : children)
        clip->addChild(child);
    return clip;
}

std::vector<DisplayObjectPtr> ClipBuilder::childrenOf(const Xml& parent, Sprite* group) {
    std::vector<DisplayObjectPtr> children;
    for (const Xml& element : parent.children()) {
        // Keys are skipped here, and so are the fonts and assets that stand beside the objects in
        // a module's index.
        if (!isObject(element.name()))
            continue;
        // The order matters: the common attributes set `visible`, which `showOnHover` must then
        // override. Hover has no effect directly under the clip, where `group` is null.
        children.push_back(create(element));
        applyCommonAttributes(element, *children.back());
        addTracks(element, children.back());
        if (group && element.flag("hover"))
            showOnHover(*children.back(), *group);
    }
    return children;
}

DisplayObjectPtr ClipBuilder::create(const Xml& element) {
    const std::string kind = element.name();
    if (kind == "rect")
        return createRect(element);
    if (kind == "text")
        return createText(element, fonts);
    // `keyOf` gives the same key under which the reader stored the picture; a key that is not
    // there makes `at` throw.
    if (kind == "picture")
        return std::make_shared<BitmapView>(
            module.pictures.at(DisplayModule::keyOf(element))->bitmap());
    // The group exists before its children, because their hover listeners connect to it.
    const auto group = std::make_shared<Sprite>();
    for (const DisplayObjectPtr& child : childrenOf(element, group.get()))
        group->addChild(child);
    return group;
}

// One key can feed several tracks: a key with x and alpha adds an entry to each, and one with
// scale adds to both scaleX and scaleY.
void ClipBuilder::addTracks(const Xml& element, const DisplayObjectPtr& object) {
    const auto keys = element.children("key");
    for (const Movable& movable : MOVABLES) {
        Timeline::Track track{object, movable.property};
        for (const Xml& key : keys) {
            const Easing curve =
                key.has("ease") ? easing::named(key.attribute("ease")) : easing::linear;
            if (const auto value = movable.in(key))
                track.keys.push_back({key.number("time"), *value, curve});
        }
        // Keys may be written in any order; those with equal times keep the order of the document.
        std::ranges::stable_sort(track.keys, {}, &Timeline::Key::time);
        // A property that no key mentions gets no track, so nothing overrides its attribute.
        if (!track.keys.empty())
            timeline.tracks.push_back(std::move(track));
    }
}

} // namespace runtime
