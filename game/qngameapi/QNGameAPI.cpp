/*
 * Carries out the client's longer operations on top of `ContainerLink`. `submitStat` is a command
 * and goes through `send`; the others are wrapper calls that pass through `call`, which first
 * checks that the client exists. Their answers come back as a flag or an optional text, or are
 * dropped.
 */
#include "game/qngameapi/QNGameAPI.h"

#include "runtime/base/Diagnostics.h"
#include "runtime/base/Error.h"

namespace game {
namespace {

// Stricter than `textUnlessUnset`: a result that is set but is not a text gives nothing instead of
// being converted.
std::optional<std::string> onlyText(const runtime::Value& result) {
    return result.asText() ? std::optional(*result.asText()) : std::nullopt;
}

} // namespace

void QNGameAPI::submitStat(std::string_view name, std::int32_t value, bool flag,
                           std::string_view type) {
    // Checked before `send`, so a wrong type throws this error even when the shell is not ready.
    if (type != STAT_TYPE_MIN && type != STAT_TYPE_MAX && type != STAT_TYPE_REPLACE)
        throw runtime::Error("Invalid stat type.  Valid types are QNGameAPI.STAT_TYPE_MIN, "
                             "QNGameAPI.STAT_TYPE_MAX, QNGameAPI.STAT_TYPE_REPLACE");
    link.send(CMD_RECEIVE_STAT, {name, value, flag, type});
}

bool QNGameAPI::isPackageInstalled(std::string_view package) {
    link.diagnostics().trace("[QNGameAPI] Checking if package is installed: {}", package);
    return call("isPackageInstalled", {package}).toFlag();
}

std::optional<std::string> QNGameAPI::getFilePath(std::string_view path) {
    return onlyText(call("getFilePath", {path}));
}

std::optional<std::string> QNGameAPI::getConfigVariable(std::string_view name) {
    return onlyText(call("getConfigVariable", {name}));
}

std::optional<std::string> QNGameAPI::getGameServicesName() {
    return textUnlessUnset(call("getGameServicesName"));
}

void QNGameAPI::submitScore(std::string_view board, double score, std::string_view extra) {
    call("submitScore", {board, score, extra});
}

void QNGameAPI::show3rdPartyAd(std::string_view placement, std::string_view extra) {
    call("showAdvertisement", {placement, extra});
}

void QNGameAPI::initChartBoost(std::string_view appId, std::string_view signature) {
    call("initChartBoost", {appId, signature});
}

void QNGameAPI::chartBoostShowInterstitial(std::string_view location) {
    call("chartBoostShowInterstitial", {location});
}

void QNGameAPI::showRewardsOverlay(std::string_view first, std::string_view second) {
    call("showRewardsOverlay", {first, second});
}

runtime::Value QNGameAPI::call(std::string_view name, const runtime::List& arguments) {
    // `apiCall` does not look for an instance itself; without this line a call before `create`
    // could reach the wrapper.
    link.requireInstance();
    return link.apiCall(name, arguments);
}

} // namespace game
