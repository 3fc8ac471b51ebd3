#pragma once

#include "shell/ui/ICommand.h"

#include <functional>

namespace shell {

/// A command made of a function and the arguments to call it with.
class InlineCommand final : public ICommand {
public:
    template <typename Function, typename... Args>
    InlineCommand(std::string label, Function function, Args... args)
        : label(std::move(label)),
          fnCallback(std::bind_front(std::move(function), std::move(args)...)) {}

    std::string getLabel() const override { return label; }
    void execute() override { fnCallback(); }

private:
    std::string label;
    std::function<void()> fnCallback;
};

} // namespace shell
