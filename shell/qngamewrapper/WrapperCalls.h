#pragma once

#include "runtime/base/Object.h"
#include "shell/qngamewrapper/Arguments.h"
#include "shell/qngamewrapper/InstalledPackages.h"
#include "shell/qngamewrapper/gameservices/NullGameService.h"

namespace shell {

class GameWrapper;
struct ShellServices;

/// The operations that a game calls on its host by name, and gets an answer from at once.
class WrapperCalls {
public:
    explicit WrapperCalls(GameWrapper& host);
    WrapperCalls(const WrapperCalls&) = delete;
    WrapperCalls& operator=(const WrapperCalls&) = delete;

    /// What the game finds in its `wrapperAPI`.
    const std::shared_ptr<runtime::Object>& object() const { return operations; }

private:
    /// The operation takes the Arguments, and gives a value or nothing.
    template <typename Operation>
    void define(std::string_view name, runtime::Arity arity, Operation operation);

    void defineScoreCalls();
    void defineAdvertCalls();
    void defineLookUpCalls();
    void defineRewardCalls();
    void defineCoinsCalls();
    void defineInsightsCalls();
    void defineGameDataCalls();
    void defineDeviceCalls();

    /// The host's, or one that does nothing while the host has none.
    IGameServicesAPI& backEnd();
    void grantAchievement(const std::string& id);
    void reportGameState(const std::string& state);
    std::string getDeviceId() const;

    GameWrapper& host;
    ShellServices& services;
    Environment& env;
    InstalledPackages packages;
    NullGameService noBackEnd;
    std::shared_ptr<runtime::Object> operations = runtime::Object::create();
};

} // namespace shell
