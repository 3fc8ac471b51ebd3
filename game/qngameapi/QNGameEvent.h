#pragma once

#include <string_view>

/// The events that the protocol client raises. They carry nothing: a listener reads what has
/// changed from the client.
namespace game::QNGameEvent {

/// Raised by the client itself, when the handshake is complete.
constexpr std::string_view CONTAINER_READY = "qnwContainerReady";

constexpr std::string_view GAME_PAUSING = "qnwGamePausing";
constexpr std::string_view GAME_RESUMED = "qnwGameResumed";
constexpr std::string_view GAME_QUITTING = "qnwGameQuitting";
constexpr std::string_view MORE_GAMES_SHOWING = "qnwMoreGamesShowing";
constexpr std::string_view MORE_GAMES_DISMISSED = "qnwMoreGamesDismissed";
constexpr std::string_view SETTING_PLATFORM = "qnwSetPlatform";
constexpr std::string_view USER_PRESSED_BACK_BUTTON = "qnUserPressedBackButton";
constexpr std::string_view PROFILE_CHANGED = "qnProfileChanged";

// Reserved by the protocol; no notice raises them.
constexpr std::string_view SCORE_SUBMIT_SUCCESS = "qnScoreSubmitSuccess";
constexpr std::string_view SCORE_SUBMIT_FAILED = "qnScoreSubmitFailed";

} // namespace game::QNGameEvent
