#pragma once

#include "shell/bridges/ClientPackage.h"

namespace shell {

/// The client package that asks the player to rate the app, once enough events have been counted.
class RatingPrompt : public ClientPackage {
public:
    static constexpr std::string_view EXTENSION_ID = "client.rating";
    static constexpr std::string_view CONTEXT_TYPE = "RatingPrompt";

    explicit RatingPrompt(const runtime::Extensions& extensions)
        : ClientPackage(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    /// The package gives meaning to the four numbers.
    void create(double threshold) const {
        call("create", {"", "Rate This Game", "If you like this app, please rate it 5 stars.",
                        "Rate Now", "Not Now", "Don't ask again", 0, threshold, 0, 1});
    }
    /// The package shows its prompt on the event that meets its conditions.
    void countEvent() const {
        if (isSupported())
            call("countEvent");
    }
    bool conditionsMet() const { return askFlag("conditionsMet"); }
};

} // namespace shell
