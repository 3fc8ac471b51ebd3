#pragma once

#include "runtime/base/Xml.h"
#include "runtime/graphics/Filter.h"

namespace runtime {

/// The drop shadow of a `filter` element that has no attributes.
constexpr DropShadow PLAIN_SHADOW{
    .distance = 0, .angle = 45, .blurX = 5, .blurY = 5, .strength = 2, .quality = 3};

/// The shadow with every value replaced that the element has an attribute for: `distance`,
/// `angle`, `color`, `alpha`, `blurX`, `blurY`, `strength`, `quality`, `inner` and `knockout`.
DropShadow overridden(DropShadow shadow, const Xml& element);

} // namespace runtime
