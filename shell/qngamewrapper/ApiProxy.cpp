/*
 * Reaches into a loaded game's protocol class by member name. shakeHands and notifyGame call their
 * entries without looking, so `accepts` must have approved the class first.
 */
#include "shell/qngamewrapper/ApiProxy.h"

namespace shell {

using namespace runtime;

bool ApiProxy::accepts(const Object& apiClass) {
    return apiClass.has("__containerReady") && apiClass.has("__onContainerMessage");
}

void ApiProxy::shakeHands(const Callback& onCommand) const {
    apiClass->call("__containerReady", {onCommand});
}

void ApiProxy::notifyGame(std::string_view name) const {
    apiClass->call("__onContainerMessage", {name, List{0}});
}

void ApiProxy::dispose() const {
    // This entry is optional, and `accepts` does not ask for it, hence the test here.
    if (apiClass->has("__dispose"))
        apiClass->call("__dispose");
}

std::optional<bool> ApiProxy::gameHandlesBackButton() const {
    constexpr std::string_view FIELD = "gameHandlesBackButton";
    // An absent field and a false one are different answers, and AppController treats them
    // differently.
    return apiClass->has(FIELD) ? std::optional(apiClass->get(FIELD).toFlag()) : std::nullopt;
}

} // namespace shell
