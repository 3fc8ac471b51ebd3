/*
 * Registers the pictures needed from the first screen on and, if the configuration asks for it,
 * loads a list of external assets. The constructor starts that load, and one of two callbacks
 * finishes it later: readExternalList queues the downloads, giveUp records the failure. Either way
 * checkQueue is called at the end.
 */
#include "game/playerUnique/InitPreloaderAssets.h"

#include "game/core/Engine.h"
#include "runtime/base/Error.h"
#include "runtime/modules/Services.h"

namespace game {
namespace {

/// The last two are the engine's own, which any screen may need.
constexpr std::array PICTURES{"preloader.jpg", "qnlogo.png",    "wallLeft.jpg",
                              "wallRight.jpg", "crosshair.png", "fireBlob.png"};

/// The folder of `imageListLocation`, with its closing "/".
std::string sourcePrefix(const GameState& state) {
    const std::string location = state.text("imageListLocation");
    // "data/lists/images.xml" gives "data/lists/", while a bare "images.xml" gives an empty prefix
    // and leaves the sources as they are.
    const std::size_t slash = location.rfind('/');
    return slash == std::string::npos ? "" : location.substr(0, slash + 1);
}

} // namespace

InitPreloaderAssets::InitPreloaderAssets(Engine& engine) : engine(engine) {
    for (const char* key : PICTURES)
        engine.assets.replace(key, engine.content.asset(key));
    if (const runtime::Xml list = engine.data.getConfig("useExternalAssets"); list.flag("value"))
        loadExternalList(list.attribute("xmlPath"));
}

void InitPreloaderAssets::loadExternalList(std::string_view address) {
    engine.state.set("externalAssetDownloadPercent", 0);
    engine.state.set("gameUsesExternalAssets", true);
    // The callbacks capture this, so the handle is kept as a member and the object must stay at
    // its address; its copy operations are deleted.
    listLoad = engine.services.loaders.loadText(
        engine.scope, address,
        {.onLoaded = [this](const std::string& text) { readExternalList(text); },
         .onFailed = [this](const std::string& reason) { giveUp(reason); }});
}

void InitPreloaderAssets::readExternalList(std::string_view text) {
    runtime::Xml list;
    try {
        list = runtime::Xml::parse(text);
    } catch (const runtime::Error& failure) {
        // A list that cannot be parsed ends like one that failed to load. Returning here keeps the
        // game variables and the queue untouched by it.
        giveUp(failure.what());
        return;
    }
    // Must come before sourcePrefix, which reads imageListLocation from the state that this call
    // may change.
    engine.state.applyGameVars(list);
    const std::string prefix = sourcePrefix(engine.state);
    for (const runtime::Xml& image : list.children("image"))
        engine.downloads.downloadImage(image.attribute("name"), prefix + image.attribute("source"));
    for (const runtime::Xml& sound : list.children("sound"))
        engine.downloads.downloadSound(sound.attribute("name"), prefix + sound.attribute("source"));
    engine.downloads.checkQueue(); // A list that names nothing is complete at once.
}

void InitPreloaderAssets::giveUp(std::string_view reason) {
    engine.diagnostics().error("Failed to load external XML");
    engine.diagnostics().trace("{}", reason);
    engine.downloads.checkQueue(); // So that the preloader does not wait.
}

} // namespace game
