/*
 * Spells out the texts that pass between game and shell. The commands travel as the first argument
 * of the shell's command callback, while the stat types and game states are values carried inside
 * a command or a wrapper call. A changed spelling here changes what is sent or recognised.
 */
#pragma once

#include <string_view>

// The names on which game and shell agree.
namespace game {

constexpr std::string_view CMD_GAME_READY = "qnGameReady";
// Sent for the game's own log lines, and by `ContainerLink::apiCall` to report a failed wrapper
// call.
constexpr std::string_view CMD_LOG = "qnLog";
constexpr std::string_view CMD_SHOW_MORE_GAMES = "qnRequestShowMoreGames";
constexpr std::string_view CMD_QUIT_GAME = "qnRequestQuitGame";
constexpr std::string_view CMD_PAUSE_GAME = "qnRequestPauseGame";
constexpr std::string_view CMD_RESUME_GAME = "qnRequestResumeGame";
constexpr std::string_view CMD_CHANGE_PROFILE = "qnChangeProfile";
constexpr std::string_view CMD_SET_FRAME_RATE = "qnSetFrameRate";
constexpr std::string_view CMD_SET_STAGE_QUALITY = "qnSetStageQuality";
constexpr std::string_view CMD_RECEIVE_STAT = "qnReceiveStat";
constexpr std::string_view CMD_SHOW_LEADERBOARD = "qnShowLeaderBoard";
constexpr std::string_view CMD_SHOW_AD = "qnShowAd";
constexpr std::string_view CMD_REMOVE_AD = "qnRemoveAd";
constexpr std::string_view CMD_SHOW_NEXT_AD = "qnShowNextAd";
constexpr std::string_view CMD_OPEN_APP_PURCHASE_PAGE = "openAppPurchasePage";
/// Despite its name, a notice from the shell.
constexpr std::string_view CMD_SET_PLATFORM = "qnSetPlatform";

// `QNGameAPI::submitStat` rejects a type outside these three, so a new one must be added to its
// check too.
constexpr std::string_view STAT_TYPE_MIN = "min";
constexpr std::string_view STAT_TYPE_MAX = "max";
constexpr std::string_view STAT_TYPE_REPLACE = "replace";

constexpr std::string_view GAMESTATE_MAIN_MENU = "main_menu";
constexpr std::string_view GAMESTATE_LEVEL_SELECT = "level_select";
constexpr std::string_view GAMESTATE_PLAYING = "playing";
constexpr std::string_view GAMESTATE_LEVEL_END = "level_end";
constexpr std::string_view GAMESTATE_GAME_END = "game_end";
// The length follows from the initialiser, so a state added above joins the array only when it is
// listed here.
constexpr std::string_view GAME_STATES[] = {GAMESTATE_MAIN_MENU, GAMESTATE_LEVEL_SELECT,
                                            GAMESTATE_PLAYING, GAMESTATE_LEVEL_END,
                                            GAMESTATE_GAME_END};

} // namespace game
