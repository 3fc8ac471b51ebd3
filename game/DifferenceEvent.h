#pragma once

#include <string_view>

/// The notices of a scene, as its signal `notice` names them.
namespace game::DifferenceEvent {

constexpr std::string_view SCENE_START = "scenestart";
constexpr std::string_view LAYOUT_CHANGED = "layoutchanged";
/// A miss that costs seconds.
constexpr std::string_view MISSED_CLICK = "missedclick";

// Reserved: nothing raises these.
constexpr std::string_view FOUND_DIFFERENCE = "founddifference";
constexpr std::string_view TIME_LIMIT_REACHED = "timelimitreached";

} // namespace game::DifferenceEvent
