/*
 * Builds one advert from a feed entry: a picture loaded at the entry's density, and a click
 * handler that records the follow before it opens the link.
 */
#include "shell/qngamewrapper/adbox/Advert.h"

#include "runtime/modules/LoaderView.h"

namespace shell {

using namespace runtime;

Advert::Advert(const Xml& entry, Environment& env, const AppContext& context,
               const QNGameDataAPI& gameData) {
    handCursor = true;
    // The entry is captured by copy because the handler outlives the constructor's argument. The
    // context and gameData are captured by reference, so both must outlive the advert.
    const auto follow = [entry, &context, &gameData](PointerEvent&) {
        gameData.logStat(QNGameDataAPI::STAT_ADVERT_FOLLOW, entry.attribute("id"));
        context.openLink(entry.attribute("link"));
    };
    clicked.connect(follow).detach();

    LoaderView& imageLoader = *add<LoaderView>(env.scope, env.app.loaders, env.app.fonts);
    const auto onLoaded = [&imageLoader, &env] {
        if (imageLoader.clip())
            env.console.textDebug("can't smooth ad");
    };
    imageLoader.loaded.connect(onLoaded).detach();
    imageLoader.setScale(env.settings.number("ads", 1));
    env.console.textDebug("loading ad");
    // Just the exact text "2" loads at density 2; another value, such as "3", loads at 1.
    imageLoader.load(entry.attribute("imageUrl"), entry.attribute("density") == "2" ? 2 : 1);
}

} // namespace shell
