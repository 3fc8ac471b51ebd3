#pragma once

#include "shell/apis/QNCoinsAPI.h"
#include "shell/bridges/amazoninsights/AmazonInsightsExtension.h"
#include "shell/bridges/extensions/AppebeeExtension.h"
#include "shell/bridges/extensions/ReferralExtension.h"
#include "shell/bridges/notifications/QNNotification.h"
#include "shell/bridges/orvid/Orvid.h"
#include "shell/core/FileStorage.h"
#include "shell/core/GameConfig.h"
#include "shell/qngamewrapper/Partners.h"
#include "shell/qngamewrapper/Rewards.h"
#include "shell/qngamewrapper/adservices/IntersitialAdManager.h"
#include "shell/stores/StoreContexts.h"

namespace shell {

/// The objects of which an app has one each: the bridges, the web-service clients, the store's
/// context, and whatever the settings switch on. The entry object owns them and the start-up sets
/// them going. This is for the controller and the game host, which put the others together; a view
/// or a client is handed only those that it uses.
struct ShellServices {
    explicit ShellServices(Environment& env) : env(env) {}
    ShellServices(const ShellServices&) = delete;
    ShellServices& operator=(const ShellServices&) = delete;

    Environment& env;
    GameConfig gameConfig;
    FileStorage fileStorage{env.app.files};

    WrapperTools wrapperTools{env.app.extensions, env.scope, env.app.system, env.app.files};
    Orvid orvid{env.app.extensions};
    ReferralExtension referral{env.scope, env.app};
    AppebeeExtension appebee{env.app.extensions};
    QNNotification notifications{env.app.extensions};
    AmazonInsightsExtension insights{env.app.extensions, env.scope};
    AndroidOS androidOS{env.app.extensions};
    NookDevice nook{env.app.extensions};

    QNGameDataAPI gameData{env.scope, env.app.http, env.app.settings.get("gameDataBase")};
    QNCoinsAPI coins{env.scope, env.app.http, env.app.settings.get("coinsBase")};

    StoreContexts storeContexts{
        env, {env.app.system, nook, wrapperTools, androidOS, gameData, env.console}};
    /// The current store's. It is complete once the start-up has built it.
    AppContext ctx;
    IntersitialAdManager mediation{env, ctx, orvid};

    Partners partners{env};
    Rewards rewards{env, ctx};

    /// How the device was held at the start, if it can be turned.
    std::optional<runtime::Orientation> initialOrientation;
    /// The stage is to be stretched to the window while a game is shown.
    bool useExactScale = false;
    /// Writes each new size of an unscaled stage to the console.
    runtime::Handle stageResizes;

    /// The device tools' identifier; empty if they have none.
    std::string deviceId() const { return orvid.getOrvid().value_or(""); }
};

} // namespace shell
