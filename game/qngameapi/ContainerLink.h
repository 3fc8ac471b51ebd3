#pragma once

#include "runtime/base/Object.h"
#include "runtime/base/Signal.h"
#include "runtime/base/Text.h"

#include <optional>

namespace runtime {
class Diagnostics;
class Scope;
} // namespace runtime

namespace game {

/// The mechanics of the container protocol: the handshake, and its three channels of commands,
/// notices and wrapper calls. Every delivery is complete when the call that makes it returns.
class ContainerLink {
public:
    explicit ContainerLink(runtime::Scope& scope);
    ContainerLink(const ContainerLink&) = delete;
    ContainerLink& operator=(const ContainerLink&) = delete;

    /// The fields that the shell writes and the entries that it calls.
    const std::shared_ptr<runtime::Object>& exported() const { return face; }
    runtime::Diagnostics& diagnostics() const;

    void create(std::string_view gameId);
    /// Throws an Error before `create`, and after the shell has disposed of the client.
    void requireInstance() const;

    void gameReady();
    bool isContainerReady() const { return containerIsReady; }
    runtime::Handle listen(std::string_view event, std::function<void()> listener);

    /// Throws an Error until the shell is ready.
    void send(std::string_view command, runtime::List arguments = {}) const;
    /// Calls an operation of the shell. The result is unset if there is no such operation, and if
    /// it fails, which is reported to the shell.
    runtime::Value apiCall(std::string_view name, const runtime::List& arguments = {}) const;

private:
    struct Instance {
        std::string gameId;
        runtime::TextMap<runtime::Signal<>> events;
    };

    void containerReady(runtime::Callback callback);
    void completeHandshake();
    void receiveNotice(std::string_view notice, const runtime::Value& arguments);
    void raise(std::string_view event);
    void sendAs(std::string_view gameId, std::string_view command, runtime::List arguments) const;

    runtime::Scope& scope;
    std::shared_ptr<runtime::Object> face;
    std::optional<Instance> instance;
    runtime::Callback commandCallback;
    bool gameIsReady = false;
    bool containerIsReady = false;
};

/// A wrapper call's result as a text; nothing if it is unset.
std::optional<std::string> textUnlessUnset(const runtime::Value& result);

} // namespace game
