#pragma once

#include "shell/core/Environment.h"
#include "shell/qngamewrapper/gameservices/IGameServicesAPI.h"

namespace shell {

/// The back end of the first of GameCircle, Heyzap and Gogamingo that the settings ask for, ready
/// for use; else the one that does nothing.
std::unique_ptr<IGameServicesAPI> createGameService(Environment& env);

} // namespace shell
