/*
 * Wraps the calls of the device-tools extension, most of which are passed on by name with their
 * arguments. Some go through `tracedCall`, which writes a diagnostic line first, and others
 * straight through `call`. The device id falls back on `getUniqueID` when the extension gives no
 * text. The package lists share one query, `getInstalledPackages`, from which ids and labels are
 * picked.
 */
#include "shell/bridges/wrappertools/WrapperTools.h"

#include "runtime/base/Error.h"
#include "runtime/base/Text.h"
#include "shell/bridges/wrappertools/DeviceIdentity.h"

namespace shell {

using namespace runtime;

namespace {
// Measured over the whole row, with tab and label: "a.b.c<tab>App" has 9 characters and is
// dropped, "com.ab<tab>Foo" has 10 and is kept.
constexpr std::size_t SHORTEST_PACKAGE_ROW = 10;
} // namespace

WrapperTools::WrapperTools(const Extensions& extensions, Scope& scope, const System& system,
                           Files& files)
    : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE), scope(scope), system(system),
      files(files) {}

// Whichever source serves, the id is hashed, so callers get the same form and not the raw text. An
// answer that is not a text counts as none.
std::string WrapperTools::getDeviceID() const {
    const Value id = call("getAndroidID").value_or(Value());
    return hash(id.asText() ? *id.asText() : getUniqueID(system, files, scope.random()));
}

std::string WrapperTools::getAndroidID() const {
    scope.diagnostics().trace("getAndroidID has been deprecated, please use getDeviceID instead.");
    return getDeviceID();
}

void WrapperTools::logDebug(std::string_view tag, std::string_view message) const {
    call("logDebug", {tag, message});
}

void WrapperTools::logError(std::string_view tag, std::string_view message) const {
    call("logError", {tag, message});
}

void WrapperTools::makeToast(std::string_view text) const {
    call("makeToast", {text});
}

void WrapperTools::launchNabiStore(std::string_view appId) const {
    call("launchNabiStore", {appId});
}

std::optional<std::vector<PackageInfo>> WrapperTools::getInstalledPackages() const {
    if (!isPresent())
        return std::nullopt;
    // Goes to the context directly instead of through `call`, so that a failure reaches the caller
    // and is not mistaken for a missing extension.
    const Value reply = context.call("getInstalledPackages");
    if (!reply.asText())
        throw Error("The list of installed packages is not a text", Error::BadArgument);

    std::vector<PackageInfo> packages;
    for (const std::string& row : split(*reply.asText(), '\n'))
        if (row.size() >= SHORTEST_PACKAGE_ROW)
            packages.push_back(PackageInfo::parseFromTabbedRow(row));
    return packages;
}

// No value means that the extension is absent; an empty list means that it is there but no row was
// kept.
std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageIDs() const {
    const auto packages = getInstalledPackages();
    if (!packages)
        return std::nullopt;
    std::vector<std::string> ids;
    for (const PackageInfo& package : *packages)
        ids.push_back(package.packageId);
    return ids;
}

// Skips empty labels as well as missing ones, so the result can be shorter than that of
// `getInstalledPackageIDs`, and positions in the two lists need not match.
std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageLabels() const {
    const auto packages = getInstalledPackages();
    if (!packages)
        return std::nullopt;
    std::vector<std::string> labels;
    for (const PackageInfo& package : *packages)
        if (package.label && !package.label->empty())
            labels.push_back(*package.label);
    return labels;
}

void WrapperTools::initGameCircle(bool first, bool second, bool third) const {
    call("initGameCircle", {first, second, third});
}

void WrapperTools::submitGameCircleScore(std::string_view scoreboardId, std::int32_t score,
                                         std::string_view userData) const {
    call("submitGameCircleScore", {scoreboardId, score, userData});
}

void WrapperTools::showGameCircleScoreboard(std::string_view scoreboardId) const {
    tracedCall("showGameCircleScoreboard", {scoreboardId});
}

void WrapperTools::setGameCircleAchievementProgress(std::string_view achievementId,
                                                    double progress) const {
    tracedCall("setGameCircleAchievementProgress", {achievementId, progress});
}

void WrapperTools::showGameCircleAchievements() const {
    tracedCall("showGameCircleAchievements");
}

void WrapperTools::initPocketChange(std::string_view appId) const {
    tracedCall("initPocketChange", {appId});
}

void WrapperTools::initPocketChangeInTestMode(std::string_view appId) const {
    tracedCall("initPocketChangeInTestMode", {appId});
}

void WrapperTools::showPocketChangeRewards() const {
    tracedCall("showPocketChangeRewards");
}

void WrapperTools::showPocketChangeShop() const {
    tracedCall("showPocketChangeShop");
}

// False also when the call gives no answer.
bool WrapperTools::tinyCoRunPromotion() const {
    return tracedCall("tinyCoRunPromotion").value_or(false).toFlag();
}

void WrapperTools::initChartBoost(std::string_view appId, std::string_view appSignature) {
    // Listens before the call, so that events raised during the set-up are not missed. The handler
    // uses `this`, and its handle is kept in a member.
    statusEvents = context.listen(scope, [this](const StatusEvent& event) { onStatus(event); });
    tracedCall("initChartBoost", {appId, appSignature});
}

void WrapperTools::chartBoostShowInterstitial(std::string_view name) const {
    constexpr std::string_view FUNCTION = "chartBoostShowInterstitial";
    traceCall(FUNCTION);
    logDebug("WrapperTools", FUNCTION);
    // Without a name the function gets no argument at all, rather than an empty text. A call
    // without a result is noted in the native log, and the caller is not told.
    if (!call(FUNCTION, name.empty() ? List{} : List{name}))
        logDebug("WrapperTools", "chartBoostShowInterstitial Error");
}

void WrapperTools::chartBoostShowMoreApps() const {
    tracedCall("chartBoostShowMoreApps");
}

void WrapperTools::initMouseEvents() const {
    call("initMouseEvents");
}

// Stays silent without the extension, so the trace does not list calls that could reach nothing.
void WrapperTools::traceCall(std::string_view function) const {
    if (isPresent())
        scope.diagnostics().trace("[WrapperTools] Call {}", function);
}

// The line is written before the call, so it is there even if the call does not return.
std::optional<Value> WrapperTools::tracedCall(std::string_view function,
                                              const List& arguments) const {
    traceCall(function);
    return call(function, arguments);
}

// Tells two cases apart: no answer gives -1, while an answer that is not a number gives 0.
double WrapperTools::askPosition(std::string_view function) const {
    const Value reply = call(function).value_or(-1);
    return isNumber(reply) ? reply.toNumber() : 0;
}

// Status events are only logged, by their code; nothing else here reacts to them.
void WrapperTools::onStatus(const StatusEvent& event) const {
    logDebug("EVENT", event.code);
}

} // namespace shell
