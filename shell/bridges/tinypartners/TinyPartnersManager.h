#pragma once

#include "shell/bridges/NativeBridge.h"
#include "shell/bridges/tinypartners/TinyPartnersOffer.h"

namespace shell {

/// The bridge to TinyCo's partner offers. Making it starts the native side.
class TinyPartnersManager : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.quendra.tinypartners";
    static constexpr std::string_view CONTEXT_TYPE = "TinyPartnersExtension";

    explicit TinyPartnersManager(const runtime::Extensions& extensions);

    /// The current offer, if there is one. Its id may be 0.
    std::optional<TinyPartnersOffer> getOffer() const;
    bool offerShown(const TinyPartnersOffer& offer) const {
        return askFlag("offerShown", {offer.getResourceId()});
    }
    bool runPromotion() const { return askFlag("runPromotion"); }
};

} // namespace shell
