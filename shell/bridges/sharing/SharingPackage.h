/*
 * Sends log-in and dialog requests to the client package, which answers later through reports. The
 * methods that start something return nothing, so a caller learns the outcome from `onReport`, or
 * asks `isAuthenticated` for the current state. `EVENTS` gathers the names of the reports, so that
 * a listener can go through them in a loop.
 */
#pragma once

#include "shell/bridges/ClientPackage.h"

namespace shell {

/// The client package through which the player shares on Facebook. It runs on mobile devices only.
class SharingPackage : public ClientPackage {
public:
    static constexpr std::string_view EXTENSION_ID = "client.sharing";
    static constexpr std::string_view CONTEXT_TYPE = "SharingPackage";

    // Its reports.
    static constexpr std::string_view LOGGED_IN = "loggedIn";
    static constexpr std::string_view LOGGED_OUT = "loggedOut";
    // `LOGGED_IN` and `LOGGED_OUT` stand here by their constants, so a changed name stays the same
    // in both places.
    static constexpr std::string_view EVENTS[] = {
        "dialogCancelled", "dialogFailed", "dialogFinished", LOGGED_IN,        LOGGED_OUT,
        "loginCancelled",  "loginFailed",  "requestFailed",  "requestAnswered"};
    using NativeBridge::onReport;

    struct Post {
        std::string name;
        std::string caption;
        std::string message;
        std::string description;
        std::string link;
        std::string picture;
    };

    explicit SharingPackage(const runtime::Extensions& extensions)
        : ClientPackage(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void create() const { call("create"); }
    void setUpFacebook(std::string_view appId) const { call("setUpFacebook", {appId, ""}); }

    bool isAuthenticated() const { return askFlag("isAuthenticated"); }
    /// `LOGGED_IN` follows if it succeeds.
    void authenticate(std::string_view readPermissions, std::string_view publishPermissions) const {
        call("authenticate", {readPermissions, publishPermissions});
    }

    void showRequestDialog(std::string_view message, std::string_view title) const {
        call("showRequestDialog", {message, title});
    }
    // The package receives six texts by position, in the order of the fields of `Post`. As they
    // share one type, the compiler would not notice two that were swapped.
    void showFeedDialog(const Post& post) const {
        call("showFeedDialog",
             {post.name, post.caption, post.message, post.description, post.link, post.picture});
    }
};

} // namespace shell
