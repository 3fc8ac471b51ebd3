#pragma once

#include "shell/qngamewrapper/picker/ChildName.h"
#include "shell/ui/StageButtonAdapter.h"

namespace shell {

class MultiAppController;
class Picker;
struct ShellServices;

/// Gives each of the picker's children "btn_<type>_<argument>" the command that its name asks for.
class PickerButtons {
public:
    PickerButtons(ShellServices& services, MultiAppController& controller, Picker& picker)
        : services(services), controller(controller), picker(picker) {}
    PickerButtons(const PickerButtons&) = delete;
    PickerButtons& operator=(const PickerButtons&) = delete;

    /// A button that is bound again keeps its first command.
    void bind(const runtime::DisplayObjectPtr& button, const ChildName& name);

private:
    /// Null for an unknown type.
    CommandPtr commandFor(const std::string& type, const std::string& argument) const;
    void showPocketChangeShop() const;
    void onOpenAppPurchasePage(const std::string& app) const;

    ShellServices& services;
    MultiAppController& controller;
    Picker& picker;
    std::vector<StageButtonAdapter> adapters;
};

} // namespace shell
