#include "shell/qngamewrapper/adservices/AdServer.h"

#include "runtime/base/Json.h"

namespace shell {

using namespace runtime;

namespace {

constexpr std::size_t REPLY_LIMIT = 64 << 10;

} // namespace

AdServer::AdServer(Environment& env, const AppContext& context, const Orvid& orvid,
                   std::string_view baseSetting)
    : env(env), context(context), orvid(orvid), base(env.app.settings.get(baseSetting)) {}

std::string AdServer::addressOf(std::string_view path, const std::string& product) const {
    const Query query{{"c", std::string(context.getPlatformName())},
                      {"o", env.orientation},
                      {"p", product},
                      {"d", orvid.getOrvid().value_or("")}};
    return fmt::format("{}{}?{}", base, path, encodeQuery(query));
}

void AdServer::ask(const std::string& address, Reader read) {
    const auto onReply = [this, read = std::move(read)](const HttpReply& raw) {
        const std::optional<Value> reply = parseJson(raw.body);
        if (!reply || !reply->asObject() || !read(*reply))
            env.console.textDebug("error getting needed information from json data");
    };
    const auto onFailed = [this](const std::string&) {
        env.console.textDebug("error receiving json data");
    };
    jsonLoader = env.app.http.get(env.scope, address, {onReply, onFailed}, REPLY_LIMIT);
}

} // namespace shell
