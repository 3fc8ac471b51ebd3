#pragma once

#include "shell/bridges/giftiz/Giftiz.h"
#include "shell/qngamewrapper/PartnerButton.h"

namespace shell {

/// The Giftiz rewards button, whose picture follows the state that the Giftiz client reports.
class GiftizOverlay {
public:
    explicit GiftizOverlay(Environment& env);

    void show();
    void hide() { button.takeOffStage(); }
    void buttonClicked() const { giftiz.buttonClicked(); }
    void missionComplete() const { giftiz.missionComplete(); }

private:
    void choosePicture();

    DebugConsole& console;
    Giftiz giftiz;
    PartnerButton button;
    runtime::Handle stateChanges;
};

} // namespace shell
