#pragma once

#include "game/core/Asset.h"
#include "runtime/io/LoadEvents.h"

#include <deque>

namespace game {

class Engine;

/// Fetches assets one at a time, in the order of asking, and registers each under its key. One that
/// fails leaves its key empty. The game variables `downloadingAssets`, `assetDownloadPercent` and
/// `externalAssetDownloadPercent` tell how far it has come.
class DownloadQueue {
public:
    explicit DownloadQueue(Engine& engine) : engine(engine) {}

    /// A picture, or a display module, whose root becomes a clip.
    void downloadImage(std::string_view key, std::string_view address);
    void downloadSound(std::string_view key, std::string_view address);

    /// Starts the next download unless one is running. With none left, declares all complete.
    void checkQueue();

    /// From 0 to 1, over all that was queued since the queue last ran empty.
    double externalAssetDownloadPercent() const;

private:
    struct AssetDownload {
        enum class Kind { ImageOrModule, Sound };

        Kind kind;
        std::string name;
        std::string url;
    };

    void enqueue(AssetDownload download);
    runtime::Handle start(const AssetDownload& download);
    template <typename Content>
    runtime::LoadEvents<Content> eventsOf(const AssetDownload& download);
    void showProgress(runtime::LoadProgress progress);
    void updateDownloadedPercent();
    /// With nothing for a download that failed.
    void finish(const AssetDownload& download, const Asset& result);

    Engine& engine;
    std::deque<AssetDownload> waiting;
    int queuedCount = 0;
    bool downloading = false;
    runtime::Handle load;
};

} // namespace game
