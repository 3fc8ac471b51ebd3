#pragma once

#include "runtime/modules/DisplayModule.h"

namespace runtime {

/// Makes the display tree and the timeline that an element of a module's index describes.
class ClipBuilder {
public:
    ClipBuilder(const DisplayModule& module, const Fonts& fonts) : module(module), fonts(fonts) {}

    /// Whether an element of that name is one of a tree's objects.
    static bool isObject(std::string_view elementName);

    ClipPtr build(const Xml& element, Scope& scope) &&;

private:
    /// `group` is what they will be put in, unless that is the clip itself.
    std::vector<DisplayObjectPtr> childrenOf(const Xml& parent, Sprite* group = nullptr);
    DisplayObjectPtr create(const Xml& element);
    void addTracks(const Xml& element, const DisplayObjectPtr& object);

    const DisplayModule& module;
    const Fonts& fonts;
    Timeline timeline;
};

} // namespace runtime
