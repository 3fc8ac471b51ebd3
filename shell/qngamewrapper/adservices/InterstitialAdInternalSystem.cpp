/*
 * Fetches an advert from the ad server and shows its picture over a dimmed stage. The reply stores
 * the link and starts the picture loading, and only a loaded picture puts the overlay on the
 * stage. A click sends a report, opens the link and closes the overlay. The overlay and its loader
 * are built once and reused by later requests.
 */
#include "shell/qngamewrapper/adservices/InterstitialAdInternalSystem.h"

#include "shell/qngamewrapper/adservices/InterstitialLayout.h"

namespace shell {

using namespace runtime;

namespace {

constexpr Color BACKDROP{0x000000, 0.7};
/// A picture of exactly twice this width is taken to be of double density.
constexpr double CLOSE_BUTTON_WIDTH = 56;

} // namespace

InterstitialAdInternalSystem::InterstitialAdInternalSystem(Environment& env,
                                                           const AppContext& context,
                                                           const Orvid& orvid,
                                                           const std::optional<std::string>& gameId)
    : env(env), context(context), gameId(gameId),
      server(env, context, orvid, "internalAdServerBase") {}

InterstitialAdInternalSystem::~InterstitialAdInternalSystem() {
    // The stage can hold the overlay too, so it is taken off here rather than left showing after
    // its owner has gone.
    close();
}

void InterstitialAdInternalSystem::loadAndShowAd() {
    // The parts must exist before the request, because the reply handler uses the loader without a
    // null check.
    if (!imageLoader)
        buildParts();
    const std::string address = server.addressOf("/fullscreen_ad0", gameId.value_or(""));
    env.console.textDebug("ad request:" + address);
    env.log(address);
    server.ask(address, [this](const Value& reply) { return onReply(reply); });
}

void InterstitialAdInternalSystem::buildParts() {
    overlay->graphics.drawRect(Rect::of(env.stage.size()), BACKDROP);

    imageLoader = overlay->add<LoaderView>(env.scope, env.app.loaders, env.app.fonts);
    imageLoader->handCursor = true;
    imageLoader->loaded.connect([this] { onPictureLoaded(); }).detach();
    imageLoader->failed
        .connect([this](const std::string&) { env.console.textDebug("error loading ad image"); })
        .detach();
    imageLoader->clicked.connect([this](PointerEvent&) { onPictureClicked(); }).detach();
    // Added after the picture, so that the button lies above it and stays within reach of the
    // pointer.
    buildCloseButton();
}

void InterstitialAdInternalSystem::buildCloseButton() {
    LoaderView& button = *overlay->add<LoaderView>(env.scope, env.app.loaders, env.app.fonts);
    const auto onLoaded = [&button] {
        // A picture 112 wide is halved to 56; one of any other width keeps its scale.
        if (button.contentSize().width == 2 * CLOSE_BUTTON_WIDTH)
            button.setScale(0.5);
    };
    button.handCursor = true;
    button.loaded.connect(onLoaded).detach();
    button.clicked.connect([this](PointerEvent&) { close(); }).detach();
    button.load("ads/closeButton.png");
}

bool InterstitialAdInternalSystem::onReply(const Value& reply) {
    const Value link = reply["link"];
    const Value image = reply["image"];
    // A link that is not text makes the reply count as refused. An empty link is accepted but
    // loads nothing, so an advert already on the stage stays there.
    if (!link.asText())
        return false;
    if (!link.asText()->empty()) {
        // The link waits in its own field until the picture has loaded, so that a click on an
        // older advert still opens the link that belongs to it.
        comingLink = SimpleURL::parseString(*link.asText());
        imageLoader->load(image.asText() ? *image.asText() : "");
    }
    return true;
}

void InterstitialAdInternalSystem::onPictureLoaded() {
    const Size stage = env.stage.size();
    const Size picture = imageLoader->contentSize();
    // Without area there is nothing to show, and the scales below would divide by zero. Closing
    // also removes an advert that was showing before.
    if (!hasArea(picture)) {
        env.console.textDebug("error loading ad image");
        close();
        return;
    }
    if (imageLoader->clip())
        env.console.textDebug("can't smooth" + toText(stage.height));
    env.console.textDebug("stageWidth:" + toText(stage.width));
    env.console.textDebug("stageHeight:" + toText(stage.height));
    env.console.textDebug("hscale:" + toText(stage.width / picture.width));
    env.console.textDebug("vscale:" + toText(stage.height / picture.height));

    adLink = comingLink;
    fitInterstitial(*imageLoader, picture, stage);
    env.stage.addChild(overlay);
}

void InterstitialAdInternalSystem::onPictureClicked() {
    // The ampersand relies on the address already having a query to add to.
    const std::string report =
        server.addressOf("/report_action0/", gameId.value_or("")) + "&a=click";
    // Nothing here waits for the answer to the report; the link opens and the overlay closes
    // whatever becomes of it.
    env.app.http.get(env.scope, report, {}).detach();
    env.log("Trackign click:" + report); // The line keeps its spelling.
    env.console.textDebug("handling url:" + adLink.rest);
    context.urlHandler->handleURL(adLink);
    close();
}

} // namespace shell
