#pragma once

#include "shell/bridges/sharing/SharingPackage.h"
#include "shell/core/Environment.h"

namespace shell {

/// Invitations and wall posts on Facebook, with the texts of the build settings. Each logs the
/// player in first if need be. Where the sharing package cannot run, they do nothing.
class SocialShareWrapper {
public:
    explicit SocialShareWrapper(Environment& env);
    SocialShareWrapper(const SocialShareWrapper&) = delete;
    SocialShareWrapper& operator=(const SocialShareWrapper&) = delete;

    void login();
    void inviteFriend();
    void postOnWall();

private:
    using Action = void (SocialShareWrapper::*)();

    /// False if the action cannot run, or must wait for a login, which is then started.
    bool mayRun(Action action);
    void onFacebookEvent(std::string_view event);
    void onLoggedIn();

    DebugConsole& console;
    const runtime::BuildSettings& texts;
    SharingPackage package;
    bool ready = false;
    bool userLoggedIn = false;
    /// The last one that had to wait. Every login runs it.
    Action nextAction = nullptr;
    std::vector<runtime::Handle> events;
};

} // namespace shell
