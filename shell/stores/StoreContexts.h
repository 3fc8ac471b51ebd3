#pragma once

#include "shell/stores/AppContext.h"
#include "shell/stores/LinkOutlets.h"

namespace shell {

/// Makes the context of a store from the name by which the setting "ctx" knows it.
class StoreContexts {
public:
    StoreContexts(Environment& env, const LinkOutlets& outlets) : env(env), outlets(outlets) {}

    /// An unknown name gives the desktop's.
    AppContext create(std::string_view name) const;

private:
    void remainingSetup(AppContext& context, bool useReferrerInDirectLinks) const;

    Environment& env;
    LinkOutlets outlets;
};

} // namespace shell
