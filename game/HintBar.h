#pragma once

#include "game/core/PausableTimer.h"

namespace game {

class DifferenceScene;
class Engine;

/// The hint power: it fills with time and with finds, and pays for three levels of hint. Each frame
/// it tells the menus, through game variables, which levels it can afford.
class HintBar {
public:
    explicit HintBar(Engine& engine);
    HintBar(const HintBar&) = delete;
    HintBar& operator=(const HintBar&) = delete;

    /// Does nothing while the bar is filling.
    void startTimer() { hintTimer.start(); }
    void stopTimer() { hintTimer.stop(); }
    /// While the app is away: the bar neither fills nor loses the part of a second it had filled.
    void pauseTimer() { hintTimer.pause(); }
    void resumeTimer() { hintTimer.resume(); }
    void rewardFind();

    /// True if a hint of that level, 1 to 3, could be afforded and was shown. Only then is it paid.
    bool showHint(DifferenceScene& scene, int level);

private:
    void addPower(double amount);
    void publishAffordable();

    Engine& engine;
    PausableTimer hintTimer;
    bool published = false;
    std::uint64_t publishedAt = 0; ///< The game variables' count of stores after the last look.
    runtime::Handle frameTick;
};

} // namespace game
