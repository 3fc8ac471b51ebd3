/*
 * Fetches a bundle's archive, either from a clip embedded under the bundle's name or from an
 * address, and registers its contents in the engine's asset library. Both routes meet in unpack,
 * and every outcome, failure included, ends in finish, so that the caller can go on. One load is
 * tracked at a time: `bundleName`, `onDone` and `pending` belong to the latest call.
 */
#include "game/core/BundleLoader.h"

#include "game/core/EmbeddedModule.h"
#include "game/core/Engine.h"
#include "runtime/modules/Services.h"

#include <utility>

namespace game {

using runtime::DisplayModule;

void BundleLoader::loadAssetSWF(std::string_view name, std::function<void()> done) {
    bundleName = name;
    onDone = std::move(done);
    if (auto embedded = std::dynamic_pointer_cast<EmbeddedModule>(engine.assets.getClip(name))) {
        // Unpacks from a timer and not within this call. The captured pointer keeps the archive's
        // owner alive until then, and assigning `pending` gives up an earlier load.
        pending = engine.scope.after(
            0, [this, embedded] { unpack(embedded->archive, DisplayModule::Origin::local); });
        return;
    }
    const std::string path = fmt::format("{}/{}", engine.state.text("gameName"), name);
    const std::string address = engine.externalAPI.resolveUpdatePath(path);
    // The origin is taken from the resolved address, the one that is really loaded, and not from
    // the path.
    pending = engine.services.loaders.loadBytes(
        engine.scope, address,
        {.onLoaded = [this, origin = runtime::Loaders::originOf(address)](
                         const std::string& archive) { unpack(archive, origin); },
         .onFailed =
             [this](const std::string& reason) {
                 report(reason);
                 finish();
             }});
}

void BundleLoader::unpack(std::string_view archive, DisplayModule::Origin origin) {
    try {
        // If this throws midway, the assets registered so far stay in the library.
        registerAssets(*DisplayModule::read(archive, origin));
    } catch (const std::exception& failure) {
        report(failure.what());
    }
    // Outside the try block, so an exception from `done` is not reported as a bundle that failed
    // to load.
    finish();
}

void BundleLoader::report(std::string_view reason) const {
    engine.diagnostics().error("Cannot load the asset bundle {}: {}", bundleName, reason);
}

void BundleLoader::finish() {
    // Taken out first, as it may well start the next load.
    std::exchange(onDone, {})();
}

void BundleLoader::registerAssets(const DisplayModule& bundle) {
    // Names and data are matched by index, so both arrays must have the same order.
    for (std::size_t i = 0; i < bundle.assetNameArray().size(); ++i) {
        const std::string& key = bundle.assetNameArray()[i];
        const DisplayModule::Asset& asset = bundle.assetDataArray()[i];
        if (const auto* picture = std::get_if<runtime::PicturePtr>(&asset))
            engine.assets.registerAsset(key, *picture);
        else if (const auto* sound = std::get_if<runtime::SoundPtr>(&asset))
            engine.assets.registerSound(key, *sound);
        else if (const auto* clip = std::get_if<DisplayModule::ClipSource>(&asset))
            engine.assets.registerClip(key, bundle.createClip(*clip, engine.scope, engine.fonts()));
    }
}

} // namespace game
