/*
 * Puts Facebook dialogs behind a login. An action first asks mayRun; with nobody logged in, it is
 * remembered and a login starts, and onLoggedIn then calls it again, this time getting through.
 * The package's reports of logins and logouts keep the flag current.
 */
#include "shell/qngamewrapper/SocialShareWrapper.h"

namespace shell {

SocialShareWrapper::SocialShareWrapper(Environment& env)
    : console(env.console), texts(env.app.settings), package(env.app.extensions) {
    if (!package.isSupported()) {
        console.textDebug("Sharing is not supported on this device");
        // With `ready` still false, login only writes to the console and mayRun refuses.
        return;
    }
    package.create();
    package.setUpFacebook(texts.get("facebookAppId"));
    ready = true;
    for (const std::string_view event : SharingPackage::EVENTS)
        events.push_back(package.onReport(env.scope, event,
                                          [this, event](const auto&) { onFacebookEvent(event); }));
}

void SocialShareWrapper::login() {
    if (!ready)
        console.textDebug("Cannot log in to Facebook: sharing is not ready");
    else if (package.isAuthenticated())
        onLoggedIn();
    else
        package.authenticate("user_likes", "publish_actions,publish_stream");
}

void SocialShareWrapper::inviteFriend() {
    console.textDebug("Inviting a friend");
    if (mayRun(&SocialShareWrapper::inviteFriend))
        package.showRequestDialog("Try out this great game!", texts.get("inviteTitle"));
}

void SocialShareWrapper::postOnWall() {
    console.textDebug("Posting on the wall");
    if (mayRun(&SocialShareWrapper::postOnWall))
        package.showFeedDialog({.name = texts.get("wallPostName"),
                                .caption = texts.get("wallPostCaption"),
                                .message = texts.get("wallPostMessage"),
                                .description = texts.get("wallPostDescription"),
                                .link = texts.get("wallPostLink"),
                                .picture = texts.get("wallPostPicture")});
}

bool SocialShareWrapper::mayRun(Action action) {
    if (userLoggedIn)
        return true;
    if (ready) {
        // Stored before the login, which calls onLoggedIn at once if the package is already
        // authenticated.
        nextAction = action;
        login();
    }
    // False even if the action has just run inside login, or the caller would open its dialog
    // twice.
    return false;
}

void SocialShareWrapper::onFacebookEvent(std::string_view event) {
    console.textDebug(fmt::format("Facebook event:{}", event));
    // A repeated report is dropped while the player is logged in, as it would run the remembered
    // action again.
    if (event == SharingPackage::LOGGED_IN && !userLoggedIn)
        onLoggedIn();
    else if (event == SharingPackage::LOGGED_OUT)
        userLoggedIn = false;
}

void SocialShareWrapper::onLoggedIn() {
    // Set before the action runs, because the action asks mayRun again and would otherwise start
    // another login.
    userLoggedIn = true;
    if (nextAction)
        (this->*nextAction)();
}

} // namespace shell
