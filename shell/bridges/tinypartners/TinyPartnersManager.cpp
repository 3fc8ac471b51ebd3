/*
 * Starts the native side on construction and turns its answer about the current offer into a
 * `TinyPartnersOffer`, which gets the bridge's context to ask for its own details.
 */
#include "shell/bridges/tinypartners/TinyPartnersManager.h"

namespace shell {

using namespace runtime;

TinyPartnersManager::TinyPartnersManager(const Extensions& extensions)
    : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {
    call("init");
}

std::optional<TinyPartnersOffer> TinyPartnersManager::getOffer() const {
    const Value id = call("getOffer").value_or(nullptr);
    if (id.isUnset())
        return std::nullopt;
    // An answer that is not a whole number still counts as an offer, with id 0: 7 gives 7, while
    // 7.5 or a text gives 0.
    return TinyPartnersOffer(isNumber(id) && id.toInt() == id.toNumber() ? id.toInt() : 0, context);
}

} // namespace shell
