#pragma once

#include "runtime/io/Files.h"
#include "runtime/native/System.h"
#include "shell/bridges/NativeBridge.h"
#include "shell/bridges/wrappertools/PackageInfo.h"

namespace shell {

/// The bridge to the device-tools extension: the native log, the installed packages, the device's
/// identity, and calls that it passes on to a few services.
class WrapperTools : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.tolvek.wrappertools";
    static constexpr std::string_view CONTEXT_TYPE = "WrapperTools";

    WrapperTools(const runtime::Extensions& extensions, runtime::Scope& scope,
                 const runtime::System& system, runtime::Files& files);

    /// A hash of the device's own id, or of `getUniqueID`, whose errors pass through.
    std::string getDeviceID() const;
    /// The old name of `getDeviceID`.
    std::string getAndroidID() const;

    void logDebug(std::string_view tag, std::string_view message) const;
    void logError(std::string_view tag, std::string_view message) const;
    void makeToast(std::string_view text) const;
    void launchNabiStore(std::string_view appId) const;

    // Nothing without the extension. Unlike all other calls, these throw if they fail.
    std::optional<std::vector<PackageInfo>> getInstalledPackages() const;
    std::optional<std::vector<std::string>> getInstalledPackageIDs() const;
    /// Packages without a label are left out.
    std::optional<std::vector<std::string>> getInstalledPackageLabels() const;

    void initGameCircle(bool first = true, bool second = true, bool third = false) const;
    void submitGameCircleScore(std::string_view scoreboardId, std::int32_t score,
                               std::string_view userData) const;
    void showGameCircleScoreboard(std::string_view scoreboardId) const;
    void setGameCircleAchievementProgress(std::string_view achievementId, double progress) const;
    void showGameCircleAchievements() const;

    void initPocketChange(std::string_view appId) const;
    void initPocketChangeInTestMode(std::string_view appId) const;
    void showPocketChangeRewards() const;
    void showPocketChangeShop() const;
    bool tinyCoRunPromotion() const;

    void initChartBoost(std::string_view appId, std::string_view appSignature);
    void chartBoostShowInterstitial(std::string_view name = {}) const;
    void chartBoostShowMoreApps() const;

    void initMouseEvents() const;
    /// -1 without an answer.
    double getMouseX() const { return askPosition("getMouseX"); }
    double getMouseY() const { return askPosition("getMouseY"); }

private:
    void traceCall(std::string_view function) const;
    std::optional<runtime::Value> tracedCall(std::string_view function,
                                             const runtime::List& arguments = {}) const;
    double askPosition(std::string_view function) const;
    void onStatus(const runtime::StatusEvent& event) const;

    runtime::Scope& scope;
    const runtime::System& system;
    runtime::Files& files;
    runtime::Handle statusEvents;
};

} // namespace shell
