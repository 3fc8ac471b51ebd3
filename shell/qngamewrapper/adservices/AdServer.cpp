/*
 * Builds requests to one ad server and reads its JSON answers. addressOf() and requestOf() share
 * the query from queryFor(), and ask() sends an address and gives the parsed reply to the caller's
 * reader.
 */
#include "shell/qngamewrapper/adservices/AdServer.h"

#include "runtime/base/Json.h"
#include "runtime/io/ServiceAddress.h"

namespace shell {

using namespace runtime;

namespace {

constexpr std::size_t REPLY_LIMIT = 64 << 10;

} // namespace

AdServer::AdServer(Environment& env, const AppContext& context, const Orvid& orvid,
                   std::string_view baseSetting)
    : env(env), context(context), orvid(orvid), base(env.app.settings.get(baseSetting)) {}

// A device without an id still gets the key "d", with empty text, so the query holds the same four
// keys each time.
Query AdServer::queryFor(const std::string& product) const {
    return {{"c", std::string(context.getPlatformName())},
            {"o", env.orientation},
            {"p", product},
            {"d", orvid.getOrvid().value_or("")}};
}

std::string AdServer::addressOf(std::string_view path, const std::string& product) const {
    // Nothing is put between base and path, so a slash there must come from one of them.
    return fmt::format("{}{}?{}", base, path, encodeQuery(queryFor(product)));
}

std::string AdServer::requestOf(std::string_view request, const std::string& product) const {
    return serviceRequest(base, request, queryFor(product));
}

void AdServer::ask(const std::string& address, Reader read) {
    const auto onReply = [this, read = std::move(read)](const HttpReply& raw) {
        const std::optional<Value> reply = parseJson(raw.body);
        // The reader runs only if the body parsed as JSON. A parse failure and a reader that
        // answers false end in the same message.
        if (!reply || !read(*reply))
            env.console.textDebug("error getting needed information from json data");
    };
    const auto onFailed = [this](const std::string&) {
        env.console.textDebug("error receiving json data");
    };
    jsonLoader = env.app.http.get(env.scope, address, {onReply, onFailed}, REPLY_LIMIT);
}

} // namespace shell
