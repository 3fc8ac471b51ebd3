/*
 * Asks the controller to load one game module and then to hide the picker.
 */
#pragma once

#include "shell/qngamewrapper/MultiAppController.h"
#include "shell/ui/ICommand.h"

namespace shell {

/// What a game's button in the picker does.
class StartGameCommand final : public ICommand {
public:
    StartGameCommand(std::string address, MultiAppController& controller)
        : address(std::move(address)), controller(controller) {}

    std::string getLabel() const override { return "StartGameCommand: " + address; }

    // hidePicker follows straight after loadGame, with no look at how the loading went.
    void execute() override {
        controller.loadGame(address);
        controller.hidePicker();
    }

private:
    std::string address;
    MultiAppController& controller;
};

} // namespace shell
