#pragma once

#include "runtime/base/Handle.h"
#include "runtime/modules/DisplayModule.h"

#include <functional>
#include <string>

namespace runtime {
class DisplayModule;
} // namespace runtime

namespace game {

class Engine;

/// Loads the asset bundles of a game that is not built as a single file.
class BundleLoader {
public:
    explicit BundleLoader(Engine& engine) : engine(engine) {}

    /// Registers every asset that the bundle lists, then calls `done`, also if the bundle cannot be
    /// loaded. A load that is still pending is given up.
    void loadAssetSWF(std::string_view name, std::function<void()> done);

private:
    void unpack(std::string_view archive, runtime::DisplayModule::Origin origin);
    void registerAssets(const runtime::DisplayModule& bundle);
    void report(std::string_view reason) const;
    void finish();

    Engine& engine;
    std::string bundleName;
    std::function<void()> onDone;
    runtime::Handle pending;
};

} // namespace game
