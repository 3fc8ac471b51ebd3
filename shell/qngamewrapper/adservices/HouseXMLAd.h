#pragma once

#include "shell/qngamewrapper/adservices/IntersitialAdBase.h"
#include "shell/qngamewrapper/adservices/menu/MenuScreenManager.h"
#include "shell/stores/AppContext.h"

namespace shell {

/// The maker's own interstitial (setting "hou"): screens that a downloaded bundle describes; see
/// docs/adverts.md. Only a button of those screens can close it, so a bundle that could leave the
/// player without one is never shown. Until a good bundle is here, its turns go to the backup
/// chain.
class HouseXMLAd final : public IntersitialAdBase {
public:
    HouseXMLAd(IntersitialAdManager& manager, Environment& env, const AppContext& context,
               const FileStorage& fileStorage);
    ~HouseXMLAd() override;

    void showAd(const std::string& location) override;

private:
    void registerActions(const AppContext& context);
    void onBundleReady();
    /// Throws an Error if the bundle's document cannot be shown.
    void layOut();
    void giveUp(const std::string& reason);

    AssetLibrary assets;
    ActionManager actions;
    std::vector<runtime::Handle> registrations;
    /// Its own drawing is the backdrop. It is on the stage exactly while the advert shows.
    runtime::SpritePtr displayLayer = std::make_shared<runtime::Sprite>();
    /// Null unless the advert is ready.
    std::shared_ptr<MenuScreenManager> menus;
};

} // namespace shell
