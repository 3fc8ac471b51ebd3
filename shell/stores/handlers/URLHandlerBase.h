#pragma once

#include "shell/stores/IURLHandler.h"
#include "shell/stores/LinkOutlets.h"

namespace shell {

/// What the link handlers have in common: a link is counted, if the store wants that, and opened
/// by the system, unless it has a protocol of the store's own.
class URLHandlerBase : public IURLHandler {
public:
    explicit URLHandlerBase(const LinkOutlets& outlets) : outlets(outlets) {}

protected:
    void count(const SimpleURL& url) const {
        outlets.gameData.logStat(QNGameDataAPI::STAT_HANDLE_URL, url.rest);
    }
    void open(const SimpleURL& url) const { outlets.system.openLink(url.toString()); }

    LinkOutlets outlets;
};

} // namespace shell
