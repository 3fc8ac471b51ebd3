#pragma once

#include "runtime/modules/LoaderView.h"
#include "shell/qngamewrapper/Rewards.h"
#include "shell/ui/StageButtonAdapter.h"

namespace shell {

/// The rewards service's two buttons, which come and go with the in-game ad box at the place that
/// the setting "pco" gives. Without that setting there are none. They are children of an installed
/// display module, named "btn_showPocketChangeShop" and "btn_morepocketchangegames".
class PocketChangeOverlay {
public:
    PocketChangeOverlay(Environment& env, const Rewards& rewards,
                        std::function<void()> showRewardsGames);
    PocketChangeOverlay(const PocketChangeOverlay&) = delete;
    PocketChangeOverlay& operator=(const PocketChangeOverlay&) = delete;
    ~PocketChangeOverlay();

    /// The first time, this loads the module and puts it on top of the stage.
    void show();
    void hide();

    void showPocketChangeShop() const { rewards.showNativeShop(); }
    void showMorePocketChangeGames() const;

private:
    void load();
    void bindButtons(const runtime::Sprite& root);

    Environment& env;
    const Rewards& rewards;
    std::function<void()> showRewardsGames;
    std::shared_ptr<runtime::LoaderView> loader;
    std::vector<StageButtonAdapter> buttons;
};

} // namespace shell
