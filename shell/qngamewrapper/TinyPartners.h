#pragma once

#include "shell/bridges/tinypartners/TinyPartnersManager.h"
#include "shell/core/Environment.h"

namespace shell {

/// The promotion of a partner's app. The game draws it, and tells when it is shown and taken.
class TinyPartners {
public:
    explicit TinyPartners(Environment& env);

    /// Makes the extension's current offer the one that `executeOffer` opens.
    void showOffer();
    /// Opens the offer's link in the browser, past the store's link handler. Without an offer or
    /// a link, it opens the store page of the partner's own app.
    void executeOffer();

private:
    Environment& env;
    TinyPartnersManager manager;
    std::optional<TinyPartnersOffer> offer;
};

} // namespace shell
