#pragma once

#include <memory>
#include <string>

namespace shell {

/// An action with a label, for a button to run.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual std::string getLabel() const = 0;
    virtual void execute() = 0;
};

/// Running a command may destroy the button that holds it, so the button runs a copy of this.
using CommandPtr = std::shared_ptr<ICommand>;

} // namespace shell
