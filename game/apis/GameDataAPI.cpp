/*
 * Sends a subscription as a GET request and brings its two outcomes, a JSON reply or a failed
 * request, to the caller's callback through one shared wrapper.
 */
#include "game/apis/GameDataAPI.h"

#include "runtime/base/Json.h"
#include "runtime/base/Object.h"
#include "runtime/io/Http.h"
#include "runtime/io/ServiceAddress.h"

namespace game {

GameDataAPI::GameDataAPI(runtime::Scope& scope, runtime::Http& http, std::string baseAddress)
    : scope(scope), http(http), baseAddress(std::move(baseAddress)) {}

void GameDataAPI::subscribe(std::string_view gameId, std::string_view email, std::string_view name,
                            std::string_view context, Reply callback) const {
    runtime::Query query;
    query.emplace_back("game_id", gameId);
    query.emplace_back("email", email);
    // Only the name is left out when empty; an empty email or context is still sent as a
    // parameter.
    if (!name.empty())
        query.emplace_back("name", name);
    query.emplace_back("context", context);

    // Copied into both handlers below, so each owns the callback after this method has returned.
    // An exception from the callback ends here as a trace line and does not reach the HTTP code.
    const auto answer = [&lines = scope.diagnostics(),
                         callback = std::move(callback)](const runtime::Value& reply) {
        try {
            if (callback)
                callback(reply);
        } catch (const std::exception& failure) {
            lines.trace("The subscription's callback failed: {}", failure.what());
        }
    };
    const auto onLoaded = [answer](const runtime::HttpReply& reply) {
        if (const auto parsed = runtime::parseJson(reply.body))
            answer(*parsed);
    };
    const auto onFailed = [answer](const std::string&) {
        answer(runtime::Object::create({{"error", "Failed to make request"}}));
    };
    // No handle is kept, so this class has no way to cancel the request later.
    http.get(scope, runtime::serviceRequest(baseAddress, "subscribe", query), {onLoaded, onFailed},
             runtime::SERVICE_REPLY_LIMIT)
        .detach();
}

} // namespace game
