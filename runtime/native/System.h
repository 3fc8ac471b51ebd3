#pragma once

#include <string>
#include <vector>

namespace runtime {

struct NetworkInterface {
    std::string name;
    std::string hardwareAddress; ///< As in "02:42:AC:11:00:02"; empty if it has none.
    bool active = false;
    bool hasParent = false; ///< It is an alias or a part of another interface.
};

/// What a platform offers besides windows and sound.
class System {
public:
    virtual ~System() = default;

    /// Opens a link in the browser, or in the app that owns its scheme. Links come from outside, so
    /// one that has no scheme or names a local file is refused. False if nothing was opened.
    bool openLink(const std::string& link);

    /// In the system's order, without the loopback. Empty if they cannot be listed.
    virtual std::vector<NetworkInterface> networkInterfaces() const = 0;

protected:
    virtual bool launch(const std::string& link) = 0;
};

} // namespace runtime
