#pragma once

#include "runtime/display/Sprite.h"

#include <functional>

namespace test {

/// Visits what is not hidden, from the bottom up; the visitor says whether to look inside.
inline void walk(const runtime::DisplayObject& object,
                 const std::function<bool(const runtime::DisplayObject&)>& visit) {
    if (!object.visible || !visit(object))
        return;
    if (const auto* sprite = dynamic_cast<const runtime::Sprite*>(&object))
        for (const runtime::DisplayObjectPtr& child : sprite->children())
            walk(*child, visit);
}

} // namespace test
