#pragma once

#include "runtime/base/Object.h"

namespace test {

/// Plays the shell's side of the container protocol, by name, and notes all that the game says.
class ScriptedShell {
public:
    explicit ScriptedShell(std::shared_ptr<runtime::Object> client);
    ScriptedShell(const ScriptedShell&) = delete;
    ScriptedShell& operator=(const ScriptedShell&) = delete;

    /// Makes a wrapper call available. Those that the shell plug-in makes are from the start, and
    /// answer undefined.
    void offer(const std::string& name, runtime::Callback::Function answer = {});

    /// Writes the client's fields, for the platform "nook", and declares the container ready.
    void connect();
    void notify(std::string_view notice) const;

    /// The commands, as `qnShowAd[10, 20]`, and the wrapper calls, as `grantAchievement('first')`,
    /// since the last time, separated by blanks.
    std::string takeHeard();

    const std::shared_ptr<runtime::Object> client;
    /// That of the last command.
    std::string gameId;
    /// Told of each command after it has been noted.
    std::function<void(const std::string& command)> onCommand;

private:
    void note(std::string_view name, std::string_view brackets, const runtime::List& arguments);

    std::shared_ptr<runtime::Object> wrapper = runtime::Object::create();
    std::string heard;
};

} // namespace test
