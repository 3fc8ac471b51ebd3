#pragma once

#include <string_view>

// The names by which a game and the shell talk. Modules that were built long ago use them, so
// none can change.
namespace shell {

/// The class that every game module exports.
constexpr std::string_view PROTOCOL_CLASS = "com.quendra.qngameapi.QNGameAPI";

// Commands, from the game.
constexpr std::string_view CMD_GAME_READY = "qnGameReady";
constexpr std::string_view CMD_LOG = "qnLog";
constexpr std::string_view CMD_PAUSE_GAME = "qnRequestPauseGame";
constexpr std::string_view CMD_RESUME_GAME = "qnRequestResumeGame";
constexpr std::string_view CMD_SHOW_MORE_GAMES = "qnRequestShowMoreGames";
constexpr std::string_view CMD_QUIT_GAME = "qnRequestQuitGame";
constexpr std::string_view CMD_RECEIVE_STAT = "qnReceiveStat";
constexpr std::string_view CMD_SHOW_LEADERBOARD = "qnShowLeaderBoard";
constexpr std::string_view CMD_CHANGE_PROFILE = "qnChangeProfile";
constexpr std::string_view CMD_UNLOCK_ACHIEVEMENT = "qnUnlockAchievement";
constexpr std::string_view CMD_SHOW_AD = "qnShowAd";
constexpr std::string_view CMD_REMOVE_AD = "qnRemoveAd";
constexpr std::string_view CMD_SHOW_NEXT_AD = "qnShowNextAd";
constexpr std::string_view CMD_GET_INSTALLED_APPS = "qnGetInstalledApps";
constexpr std::string_view CMD_OPEN_APP_PURCHASE_PAGE = "openAppPurchasePage";
constexpr std::string_view CMD_CUSTOM = "customCommand";

// Notices, to the game. The first is one, in spite of its name.
constexpr std::string_view CMD_SET_PLATFORM = "qnSetPlatform";
constexpr std::string_view CONTAINER_GAME_PAUSING = "qnwGamePausing";
constexpr std::string_view CONTAINER_GAME_RESUMED = "qnwGameResumed";
constexpr std::string_view CONTAINER_MORE_GAMES_SHOWING = "qnwMoreGamesShowing";
constexpr std::string_view CONTAINER_MORE_GAMES_DISMISSED = "qnwMoreGamesDismissed";
constexpr std::string_view CONTAINER_GAME_QUITTING = "qnwGameQuitting";
constexpr std::string_view CONTAINER_BACK_BUTTON_PRESSED = "qnUserPressedBackButton";

// Notices that a game knows, but that this shell never sends.
constexpr std::string_view CONTAINER_CONTAINER_READY = "qnwContainerReady";
constexpr std::string_view CONTAINER_PROFILE_CHANGED = "qnProfileChanged";

} // namespace shell
