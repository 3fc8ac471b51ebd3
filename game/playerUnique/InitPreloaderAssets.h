#pragma once

#include "runtime/base/Handle.h"

#include <string_view>

namespace game {

class Engine;

/// The manifest of what must be there from the first screen on. If the configuration names an
/// external asset list, it also fetches that list and queues its downloads, so it must be kept.
class InitPreloaderAssets {
public:
    explicit InitPreloaderAssets(Engine& engine);
    InitPreloaderAssets(const InitPreloaderAssets&) = delete;
    InitPreloaderAssets& operator=(const InitPreloaderAssets&) = delete;

private:
    void loadExternalList(std::string_view address);
    void readExternalList(std::string_view text);
    void giveUp(std::string_view reason);

    Engine& engine;
    runtime::Handle listLoad;
};

} // namespace game
