#pragma once

#include "shell/qngamewrapper/PartnerButton.h"

namespace shell {

/// The Gramble button. Making it signs the game in, with the sub-settings of "gra".
class GrambleOverlay {
public:
    explicit GrambleOverlay(Environment& env);

    void show();
    void hide() { button.takeOffStage(); }
    void buttonClicked() const { console.textDebug("Activating Gramble"); }

private:
    DebugConsole& console;
    PartnerButton button;
};

} // namespace shell
