#pragma once

#include "runtime/display/TextField.h"
#include "shell/core/Environment.h"

namespace shell {

/// The picker's name field. The name is kept for the next run, but no game learns it. Typing the
/// build's reveal code there shows the device's identifier, for whoever supports the player.
class PlayerName {
public:
    explicit PlayerName(Environment& env) : env(env) {}
    PlayerName(const PlayerName&) = delete;
    PlayerName& operator=(const PlayerName&) = delete;

    void bindNameField(std::shared_ptr<runtime::TextField> field);
    void bindDeviceIdField(std::shared_ptr<runtime::TextField> field, std::string_view deviceId);

private:
    /// Takes the name, or the default for an empty one, and stores it.
    void welcome(const std::string& name);
    void revealDeviceIdFor(std::string_view typed) const;

    Environment& env;
    std::string playerName;
    std::shared_ptr<runtime::TextField> playerNameField;
    std::shared_ptr<runtime::TextField> deviceIdField;
    runtime::Handle focusGains;
    runtime::Handle focusLosses;
    runtime::Handle changes;
};

} // namespace shell
