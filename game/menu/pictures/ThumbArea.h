#pragma once

#include "game/core/DataXML.h"
#include "runtime/base/Geometry.h"

#include <optional>

namespace game {

/// The rectangle of a scene's picture that the configuration chooses for its thumbnail, if any.
std::optional<runtime::Rect> thumbAreaOf(const DataXML& data, std::size_t scene);

} // namespace game
