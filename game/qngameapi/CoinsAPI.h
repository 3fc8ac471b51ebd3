/*
 * Passes coin requests through `ContainerLink::apiCall` under the wrapper's operation names.
 * Queries turn the result into a flag or an optional text, while grants and spends drop it and
 * leave the outcome to the callbacks.
 */
#pragma once

#include "game/qngameapi/ContainerLink.h"

namespace game {

/// The shell's client of the coins service.
class CoinsAPI {
public:
    explicit CoinsAPI(const ContainerLink& link) : link(link) {}

    void init(std::string_view appId, std::int32_t gameId) const {
        link.apiCall("coinsInit", {appId, gameId});
    }
    bool loggedIn() const { return link.apiCall("coinsGetLoggedIn").toFlag(); }
    std::optional<std::string> username() const {
        // A missing wrapper, a missing operation and a failed call all give nothing, the same as
        // an unset name.
        return textUnlessUnset(link.apiCall("coinsGetUsername"));
    }

    /// The callbacks are made by `Scope::callback`.
    void grantCurrency(std::string_view currency, std::int32_t amount, std::string_view reason,
                       std::string_view trigger, const runtime::Value& onSuccess = nullptr,
                       const runtime::Value& onFailure = nullptr) const {
        // If the shell lacks the operation, neither callback is ever called.
        link.apiCall("coinsGrant", {currency, amount, reason, trigger, onSuccess, onFailure});
    }
    void spendCurrency(std::string_view currency, std::int32_t amount, std::string_view reason,
                       std::string_view trigger, const runtime::Value& onSuccess = nullptr,
                       const runtime::Value& onFailure = nullptr) const {
        link.apiCall("coinsSpend", {currency, amount, reason, trigger, onSuccess, onFailure});
    }

private:
    // Not owned, so the link must outlive this client.
    const ContainerLink& link;
};

} // namespace game
