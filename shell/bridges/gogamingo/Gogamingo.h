#pragma once

#include "runtime/modules/Services.h"
#include "runtime/web/WebView.h"
#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The bridge to Gogamingo's prize play, and the web view in which the player claims a score.
class Gogamingo : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.quendra.gogamingo";
    static constexpr std::string_view CONTEXT_TYPE = "GogamingoExtension";

    Gogamingo(runtime::Scope& scope, runtime::Services& app)
        : NativeBridge(app.extensions, EXTENSION_ID, CONTEXT_TYPE), scope(scope), app(app) {}

    /// The extension gives meaning to the two numbers.
    bool createSession(std::string_view gameId, int first = 5000, int second = 10000) const {
        return askFlag("createSession", {gameId, first, second});
    }
    bool sessionCreated() const { return askFlag("sessionCreated"); }
    void expireSession() const { call("expireSession"); }

    void checkin(int level, int second, double score) const {
        call("checkin", {level, second, score});
    }
    void claimScore() const { call("claimScore"); }
    /// Empty if the extension gives none.
    std::string claimScoreURL() const { return askText("claimScoreUrl", "", "").value_or(""); }

    /// Covers the stage with the claim page, in place of one that is open. Nothing opens without
    /// an address, and the view closes again if its page cannot be loaded.
    void openClaimScoreView(runtime::Stage& stage);
    void removeClaimScoreView() { claimScoreView.reset(); }

private:
    void onPageComplete();
    void onLocation(const std::string& location);

    runtime::Scope& scope;
    runtime::Services& app;
    std::unique_ptr<runtime::WebView> claimScoreView;
    /// Until the first page is there, the view has no link that leads back to the game.
    runtime::Handle closeOnFailure;
    std::string lastLocation;
};

} // namespace shell
