#pragma once

#include "runtime/base/Xml.h"
#include "runtime/graphics/Filter.h"

#include <optional>

namespace game {

class Engine;

/// The drop shadow that a `filter` element describes now: its own attributes, then those of its
/// `rollover` if the item is hovered, then those of each `stateModifier` that matches.
/// Any type but "dropShadow" gives none.
std::optional<runtime::DropShadow> getBitmapFilter(const Engine& engine, const runtime::Xml& filter,
                                                   bool hovered = false);

} // namespace game
