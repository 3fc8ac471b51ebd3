/*
 * Downloads queued assets one at a time and publishes the progress in game variables. Queuing
 * calls checkQueue, which starts the front entry if nothing is running; finish stores the result
 * and calls checkQueue again, until the queue is empty. A failed download is logged and counted as
 * finished, so it does not hold up those behind it.
 */
#include "game/core/DownloadQueue.h"

#include "game/core/Engine.h"
#include "runtime/modules/Services.h"

namespace game {
namespace {

Asset toAsset(Engine&, const runtime::SoundPtr& sound) {
    // A null sound becomes an empty asset, which finish treats as a failure.
    return sound;
}

/// Nothing for a module with a damaged picture.
Asset toAsset(Engine& engine, const runtime::Visual& visual) {
    if (const auto* bitmap = std::get_if<runtime::BitmapPtr>(&visual))
        return *bitmap;
    // An exception that escaped here would skip finish, leaving `downloading` set and the rest of
    // the queue waiting.
    try {
        const auto& module = std::get<runtime::DisplayModulePtr>(visual);
        return runtime::SpritePtr(module->createRoot(engine.scope, engine.fonts()));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void DownloadQueue::downloadImage(std::string_view key, std::string_view address) {
    enqueue({AssetDownload::Kind::ImageOrModule, std::string(key), std::string(address)});
}

void DownloadQueue::downloadSound(std::string_view key, std::string_view address) {
    enqueue({AssetDownload::Kind::Sound, std::string(key), std::string(address)});
}

void DownloadQueue::enqueue(AssetDownload download) {
    engine.diagnostics().trace("Queue: {}", download.url);
    // Counts the whole batch, finished downloads included, and so serves as the divisor of the
    // overall percentage.
    ++queuedCount;
    waiting.push_back(std::move(download));
    checkQueue();
}

void DownloadQueue::checkQueue() {
    if (downloading)
        return;
    if (waiting.empty()) {
        // Ends the batch. Otherwise the next download would start with the finished ones already
        // in its percentage.
        queuedCount = 0;
        engine.diagnostics().trace("Done downloading!");
    } else {
        downloading = true;
        load = start(waiting.front());
        engine.diagnostics().trace("Download: {}", waiting.front().url);
        // The entry can go now because the callbacks made by start hold their own copy of it.
        waiting.pop_front();
        // Clears the 1 that the previous download left, which would otherwise count towards this
        // one.
        engine.state.set("assetDownloadPercent", 0.0);
    }
    engine.state.set("downloadingAssets", downloading);
    updateDownloadedPercent();
}

double DownloadQueue::externalAssetDownloadPercent() const {
    // An empty queue reads as complete, and this also avoids dividing by 0.
    if (queuedCount == 0)
        return 1;
    // The 1 is the download now running. With 4 queued, 1 waiting and the current one at 0.5, 2
    // are finished and the result is 2.5 / 4 = 0.625.
    const double finished = queuedCount - static_cast<double>(waiting.size()) - 1;
    return (finished + engine.state.number("assetDownloadPercent")) / queuedCount;
}

template <typename Content>
runtime::LoadEvents<Content> DownloadQueue::eventsOf(const AssetDownload& download) {
    // `[=]` copies the download itself, although the parameter is a reference.
    return {.onLoaded = [=, this](const Content& it) { finish(download, toAsset(engine, it)); },
            .onFailed = [=, this](const std::string&) { finish(download, {}); },
            .onProgress = [this](runtime::LoadProgress progress) { showProgress(progress); }};
}

runtime::Handle DownloadQueue::start(const AssetDownload& download) {
    runtime::Loaders& loaders = engine.services.loaders;
    // A picture or module is requested at its address unchanged; only sounds get the query below.
    if (download.kind == AssetDownload::Kind::ImageOrModule)
        return loaders.loadVisual(engine.scope, download.url, eventsOf<runtime::Visual>(download));
    // The random query keeps a cache from answering.
    const std::string address = download.url + '?' + runtime::toText(engine.scope.random().next());
    return loaders.loadSound(engine.scope, address, eventsOf<runtime::SoundPtr>(download));
}

void DownloadQueue::showProgress(runtime::LoadProgress progress) {
    // Only the download's end may say 1: the preloader hands over on it.
    if (progress.loaded >= progress.total)
        return;
    engine.state.set("assetDownloadPercent",
                     static_cast<double>(progress.loaded) / static_cast<double>(progress.total));
    updateDownloadedPercent();
}

void DownloadQueue::updateDownloadedPercent() {
    engine.state.set("externalAssetDownloadPercent", externalAssetDownloadPercent());
}

void DownloadQueue::finish(const AssetDownload& download, const Asset& result) {
    // An empty result leaves the key unregistered, so a later download under the same name can
    // still fill it.
    if (result) {
        engine.state.set("assetDownloadPercent", 1.0);
        engine.assets.registerAsset(download.name, result);
    } else {
        engine.diagnostics().error("Download asset error: {} ({})", download.name, download.url);
    }
    engine.diagnostics().trace("Download complete, percent: {}",
                               runtime::toText(externalAssetDownloadPercent()));
    // Must come before checkQueue, which returns at once while this is set.
    downloading = false;
    checkQueue();
}

} // namespace game
