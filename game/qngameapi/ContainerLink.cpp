/*
 * Joins game and shell through one object, `face`, whose entries the shell calls and whose fields
 * it writes. Commands go out through the callback that the shell hands to `__containerReady`,
 * notices come in through `__onContainerMessage` and are raised as signals, and wrapper calls go
 * to the object in the `wrapperAPI` field. Two flags record the sides of the handshake, and the
 * second side to arrive completes it. `instance` holds the game id and the listeners from `create`
 * until the shell calls `__dispose`.
 */
#include "game/qngameapi/ContainerLink.h"

#include "game/qngameapi/ContainerProtocol.h"
#include "game/qngameapi/QNGameEvent.h"
#include "runtime/base/Error.h"
#include "runtime/loop/Scope.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {

using runtime::List;
using runtime::Value;

/// The events that are raised by a notice of the same name.
constexpr std::array PLAIN_NOTICES{
    QNGameEvent::GAME_PAUSING,         QNGameEvent::GAME_RESUMED,
    QNGameEvent::GAME_QUITTING,        QNGameEvent::MORE_GAMES_SHOWING,
    QNGameEvent::MORE_GAMES_DISMISSED, QNGameEvent::USER_PRESSED_BACK_BUTTON,
    QNGameEvent::PROFILE_CHANGED,
};

} // namespace

ContainerLink::ContainerLink(runtime::Scope& scope)
    : scope(scope), face(runtime::Object::create({{"platform", nullptr},
                                                  {"playerName", "NotSet"},
                                                  {"wrapperAPI", nullptr},
                                                  {"gameHandlesBackButton", false}})) {
    // The entry is copied into its callback, which outlives this constructor. The shell gets an
    // unset value back.
    const auto offer = [&](std::string_view name, runtime::Arity arity, auto entry) {
        face->define(name, arity, scope.callback([entry](const List& arguments) {
            entry(arguments);
            return Value();
        }));
    };
    offer("__containerReady", {1}, [this](const List& in) { containerReady(in[0].asCallback()); });
    offer("__onContainerMessage", {2},
          [this](const List& in) { receiveNotice(in[0].toText(), in[1]); });
    offer("__dispose", {0}, [this](const List&) { instance.reset(); });
}

runtime::Diagnostics& ContainerLink::diagnostics() const {
    return scope.diagnostics();
}

void ContainerLink::create(std::string_view gameId) {
    if (instance)
        throw runtime::Error("QNGameAPI Already Initialized.");
    face->set("platform", "willBeSetAfterAPIReadyEvent");
    instance = Instance{.gameId = std::string(gameId)};
}

void ContainerLink::requireInstance() const {
    if (!instance)
        throw runtime::Error("QNGameAPI Not initialized; call create(Stage,gameId).");
}

void ContainerLink::gameReady() {
    requireInstance();
    // The flag is set even when the shell is not ready, so that `containerReady` can finish the
    // handshake later. A repeated call does nothing.
    if (!std::exchange(gameIsReady, true) && containerIsReady)
        completeHandshake();
}

void ContainerLink::containerReady(runtime::Callback callback) {
    // Stored before the handshake completes, because that sends a command through it.
    commandCallback = std::move(callback);
    containerIsReady = true;
    if (gameIsReady)
        completeHandshake();
}

void ContainerLink::completeHandshake() {
    // Listeners run first and may already send commands, so those reach the shell before
    // `CMD_GAME_READY`.
    raise(QNGameEvent::CONTAINER_READY);
    if (instance) // A listener may have quit the game.
        send(CMD_GAME_READY);
}

runtime::Handle ContainerLink::listen(std::string_view event, std::function<void()> listener) {
    requireInstance();
    // The first listener for a name creates its signal. `raise` only looks names up, so an event
    // that nobody has listened for is dropped.
    return scope.listen(instance->events[std::string(event)], std::move(listener));
}

void ContainerLink::receiveNotice(std::string_view notice, const Value& arguments) {
    const List* list = arguments.asList();
    diagnostics().trace("on container message:{}/{}", notice, list ? list->size() : 0);
    // Early notices are dropped, not kept for later.
    if (!gameIsReady)
        diagnostics().trace("container msg ignored, game not ready.");
    else if (notice == CMD_SET_PLATFORM)
        raise(QNGameEvent::SETTING_PLATFORM);
    else if (std::ranges::count(PLAIN_NOTICES, notice) > 0)
        raise(notice);
}

void ContainerLink::raise(std::string_view event) {
    if (!instance)
        return;
    if (const auto signal = instance->events.find(event); signal != instance->events.end())
        signal->second.emit();
}

void ContainerLink::send(std::string_view command, List arguments) const {
    requireInstance();
    sendAs(instance->gameId, command, std::move(arguments));
}

void ContainerLink::sendAs(std::string_view gameId, std::string_view command,
                           List arguments) const {
    if (!containerIsReady)
        throw runtime::Error("API not ready; wait for QNGameEvent.CONTAINER_READY.");
    diagnostics().trace("**dispatch internal:{}", command);
    commandCallback({command, gameId, std::move(arguments)});
}

Value ContainerLink::apiCall(std::string_view name, const List& arguments) const {
    // Read anew on each call, since the shell may write the field at any time.
    const auto wrapper = face->get("wrapperAPI").asObject();
    if (!wrapper || wrapper->get(name).isUnset())
        return {};
    try {
        return wrapper->call(name, arguments);
    } catch (const std::exception& failure) {
        // The word "failed" stands where the game id would, so the report needs no instance.
        sendAs("failed", CMD_LOG,
               {fmt::format("failed api call of:{} message:{} error id:{}", name, failure.what(),
                            runtime::errorId(failure))});
        return {};
    }
}

std::optional<std::string> textUnlessUnset(const Value& result) {
    return result.isUnset() ? std::nullopt : std::optional(result.toText());
}

} // namespace game
