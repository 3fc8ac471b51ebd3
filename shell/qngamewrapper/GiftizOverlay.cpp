/*
 * Keeps a partner button's picture and visibility in step with the state that the Giftiz client
 * holds. Each report of a change, and each `show`, reads the state afresh instead of relying on
 * the report's content.
 */
#include "shell/qngamewrapper/GiftizOverlay.h"

namespace shell {

namespace {

/// In a state that is not listed, the button keeps the picture that it has.
constexpr std::pair<std::string_view, std::string_view> PICTURES[] = {
    {"ButtonNaked", "assets/giftiz_logo.png"},
    {"ButtonBadge", "assets/giftiz_logo_badge.png"},
    {"ButtonWarning", "assets/giftiz_logo_warning.png"},
};

} // namespace

GiftizOverlay::GiftizOverlay(Environment& env)
    : console(env.console), giftiz(env.app.extensions), button(env, [this] { buttonClicked(); }) {
    giftiz.create();
    // Connected before `activate`, so that a change reported during activation is not missed.
    stateChanges = giftiz.onReport(env.scope, Giftiz::BUTTON_STATE_CHANGED,
                                   [this](const auto&) { choosePicture(); });
    giftiz.activate();
}

void GiftizOverlay::show() {
    choosePicture();
    button.putOnTop();
}

void GiftizOverlay::choosePicture() {
    const std::string state = giftiz.buttonState();
    console.textDebug("Giftiz button state:" + state);
    // Only this one state hides the button; an unlisted state shows it with its earlier picture.
    button.setVisible(state != "ButtonInvisible");
    for (const auto& [pictured, file] : PICTURES)
        if (pictured == state)
            button.load(file);
}

} // namespace shell
