#pragma once

#include "game/qngameapi/CoinsAPI.h"
#include "game/qngameapi/ContainerProtocol.h"
#include "game/qngameapi/GamedataAPI.h"
#include "game/qngameapi/InsightsAPI.h"

namespace game {

/// The game's side of the container protocol: all that a game can say to the app shell, and hear
/// from it. The module's root owns it and exports `exported()` under `CLASS_NAME`.
///
/// Until `create`, and once the shell has disposed of the client, its operations throw an Error.
class QNGameAPI {
    ContainerLink link;

public:
    static constexpr std::string_view CLASS_NAME = "com.quendra.qngameapi.QNGameAPI";
    static constexpr std::string_view VERSION = "0.1.3";

    explicit QNGameAPI(runtime::Scope& scope) : link(scope) {}

    const std::shared_ptr<runtime::Object>& exported() const { return link.exported(); }

    /// Overwrites `platform`, so it must come before the shell's side of the handshake.
    void create(std::string_view gameId) { link.create(gameId); }
    /// The game's side of the handshake, which may come before or after the shell's.
    void gameReady() { link.gameReady(); }
    bool isContainerReady() const { return link.isContainerReady(); }
    /// For one of the types of QNGameEvent.
    runtime::Handle addEventListener(std::string_view type, std::function<void()> listener) {
        return link.listen(type, std::move(listener));
    }

    /// As the shell last wrote them.
    runtime::Value platform() const { return exported()->get("platform"); }
    runtime::Value playerName() const { return exported()->get("playerName"); }

    // Commands. Before the shell is ready they throw an Error.
    void log(std::string_view text) { link.send(CMD_LOG, {text}); }
    void showMoreGames() { link.send(CMD_SHOW_MORE_GAMES); }
    void requestQuit() { link.send(CMD_QUIT_GAME); }
    void requestPause() { link.send(CMD_PAUSE_GAME); }
    void requestResume() { link.send(CMD_RESUME_GAME); }
    void changeProfile() { link.send(CMD_CHANGE_PROFILE); }
    void setFrameRate(double fps) { link.send(CMD_SET_FRAME_RATE, {fps}); }
    void setStageQuality(std::string_view quality) { link.send(CMD_SET_STAGE_QUALITY, {quality}); }
    void submitStat(std::string_view name, std::int32_t value, bool flag = true,
                    std::string_view type = STAT_TYPE_MAX);
    void showLeaderboard(std::string_view board) { link.send(CMD_SHOW_LEADERBOARD, {board}); }
    void showAd(double x, double y) { link.send(CMD_SHOW_AD, {x, y}); }
    void removeAd() { link.send(CMD_REMOVE_AD); }
    void showNextAd() { link.send(CMD_SHOW_NEXT_AD); }
    void openAppPurchasePage(std::string_view id) { link.send(CMD_OPEN_APP_PURCHASE_PAGE, {id}); }
    void customCommand(std::string_view text) { link.send("customCommand", {text}); }

    // Wrapper calls. One that the shell cannot serve does nothing, and answers false or nothing.
    bool isPackageInstalled(std::string_view package);
    std::optional<std::string> getFilePath(std::string_view path);
    std::optional<std::string> getConfigVariable(std::string_view name);
    void reportGameState(std::string_view state) { call("reportGameState", {state}); }

    bool usingGameServices() { return call("usingGameServices").toFlag(); }
    std::optional<std::string> getGameServicesName();
    void displayScoreboard(std::string_view board) { call("displayScoreboard", {board}); }
    void hideScoreboard() { call("hideScoreboard"); }
    void submitScore(std::string_view board, double score, std::string_view extra);
    void grantAchievement(std::string_view id) { call("grantAchievement", {id}); }
    void showAchievements() { call("showAchievements"); }
    bool hasAchievement(std::string_view id) { return call("hasAchievement", {id}).toFlag(); }

    void show3rdPartyAd(std::string_view placement = "", std::string_view extra = "");
    void initChartBoost(std::string_view appId, std::string_view signature);
    void chartBoostShowInterstitial(std::string_view location = "");
    void chartBoostShowMoreApps() { call("chartBoostShowMoreApps"); }

    void initPocketChange(std::string_view id) { call("initPocketChange", {id}); }
    void showRewardScreen() { call("showRewardScreen"); }
    void showShopScreen() { call("showShopScreen"); }
    void showMorePocketChangeGames() { call("showMorePocketChangeGames"); }
    void showRewardsOverlay(std::string_view first, std::string_view second);
    void hideRewardsOverlay() { call("hideRewardsOverlay"); }

    const GamedataAPI gamedata{link};
    const CoinsAPI coins{link};
    const InsightsAPI insights{link};

private:
    runtime::Value call(std::string_view name, const runtime::List& arguments = {});
};

} // namespace game
