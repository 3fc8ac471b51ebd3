#pragma once

#include "runtime/io/Http.h"

namespace shell {

/// One of the maker's web services: it is asked by GET below "/api/" and answers in JSON. The base
/// address is the service's build setting.
/// Nothing is queued or tried again.
class JsonService {
public:
    /// What makes a reply an error reply. The services do not agree.
    enum class ErrorRule {
        ErrorPresent, ///< It has a field "error", even one that is null.
        ErrorNotNull,
    };
    using OnReply = std::function<void(const runtime::Value&)>;

    JsonService(runtime::Scope& scope, runtime::Http& http, std::string base, ErrorRule rule);

    /// On a later turn, `onSuccess` gets the reply. Or `onError` gets an error reply whole, or an
    /// object whose "error" tells why the request failed. A reply that is not JSON reaches neither.
    void request(std::string_view name, const runtime::Query& parameters, OnReply onSuccess = {},
                 OnReply onError = {}) const;

    /// Passes the reply on to a function that a game handed over. It may be empty, and the game may
    /// be gone by then.
    static OnReply replyTo(runtime::Callback callback);

private:
    runtime::Scope& scope;
    runtime::Http& http;
    std::string base;
    ErrorRule rule;
};

} // namespace shell
