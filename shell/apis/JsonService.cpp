/*
 * Sends a GET request to a named service and sorts the outcome into one of two callbacks. The body
 * is parsed as JSON and judged by the service's error rule; a failed request is wrapped in an
 * object of the same shape as an error reply, so `onError` can read "error" either way.
 */
#include "shell/apis/JsonService.h"

#include "runtime/base/Json.h"
#include "runtime/base/Object.h"
#include "runtime/io/ServiceAddress.h"

namespace shell {

using namespace runtime;

namespace {

// The rules part over {"error": null}: it is an error under `ErrorPresent` but a success under
// `ErrorNotNull`. A reply without the field is a success under both.
bool isError(const Value& reply, JsonService::ErrorRule rule) {
    const Value error = reply["error"];
    return rule == JsonService::ErrorRule::ErrorPresent ? error.kind() != Value::Kind::Undefined
                                                        : !error.isUnset();
}

void tell(const JsonService::OnReply& listener, const Value& reply) {
    if (listener)
        listener(reply);
}

} // namespace

JsonService::JsonService(Scope& scope, Http& http, std::string base, ErrorRule rule)
    : scope(scope), http(http), base(std::move(base)), rule(rule) {}

void JsonService::request(std::string_view name, const Query& parameters, OnReply onSuccess,
                          OnReply onError) const {
    LoadEvents<HttpReply> events;
    // Copies the rule instead of capturing `this`, so the reply doesn't need this object.
    // `onError` is copied here because the second handler takes the original.
    events.onLoaded = [rule = rule, onSuccess = std::move(onSuccess),
                       onError](const HttpReply& raw) {
        if (const std::optional<Value> reply = parseJson(raw.body))
            tell(isError(*reply, rule) ? onError : onSuccess, *reply);
    };
    events.onFailed = [onError = std::move(onError)](const std::string& reason) {
        tell(onError, Object::create({{"error", reason}}));
    };
    http.get(scope, serviceRequest(base, name, parameters), std::move(events), SERVICE_REPLY_LIMIT)
        .detach();
}

JsonService::OnReply JsonService::replyTo(Callback callback) {
    return [callback = std::move(callback)](const Value& reply) { callback({reply}); };
}

} // namespace shell
