#pragma once

#include "shell/bridges/orvid/Orvid.h"
#include "shell/stores/AppContext.h"

namespace shell {

/// One of the maker's servers that decide on interstitials. Every request tells the store, the
/// orientation, a product and the device, and every answer is a small JSON object.
class AdServer {
public:
    /// Answers whether it found what it needs in the reply, which may be any JSON value.
    using Reader = std::function<bool(const runtime::Value& reply)>;

    /// `baseSetting` names the build setting that holds the server's address.
    AdServer(Environment& env, const AppContext& context, const Orvid& orvid,
             std::string_view baseSetting);

    std::string addressOf(std::string_view path, const std::string& product) const;
    /// The same query for one of the service's requests below "/api/".
    std::string requestOf(std::string_view request, const std::string& product) const;

    /// Takes the place of a request under way. A failure is only written to the debug console.
    void ask(const std::string& address, Reader read);

private:
    runtime::Query queryFor(const std::string& product) const;

    Environment& env;
    const AppContext& context;
    const Orvid& orvid;
    std::string base;
    runtime::Handle jsonLoader;
};

} // namespace shell
