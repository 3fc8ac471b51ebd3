#include "game/playerUnique/InitMainAssets.h"

#include "game/core/Engine.h"

namespace game {
namespace {

constexpr std::array ARROWS{"leftArrow.png", "rightArrow.png"};
/// These take the place of a download of the same key, where the game has a picture of its own;
/// the others give way to one.
constexpr std::array SCREENS{
    "root.jpg",        "lock.png",      "sceneSelect.jpg", "selectDifficulty.jpg",
    "galleryBack.jpg", "interface.jpg", "credits.jpg",     "options.jpg",
    "win.jpg",         "winHard.jpg",   "winOverlay.png"};
constexpr std::array SOUNDS{"music",     "sceneAdvance", "gameWin",     "startGame",
                            "hintShake", "hintReveal",   "foundObject", "missedClick"};

} // namespace

InitMainAssets::InitMainAssets(Engine& engine) {
    AssetLibrary& library = engine.assets;
    const GameContent& content = engine.content;
    for (const char* key : ARROWS)
        library.registerAsset(key, content.asset(key));
    for (const char* key : SCREENS)
        if (Asset screen = content.asset(key))
            library.replace(key, std::move(screen));
    for (const char* key : SOUNDS)
        library.registerAsset(key, content.asset(key));

    const auto images = std::make_shared<DataArray>();
    const auto differences = std::make_shared<DataArray>();
    for (const auto& [picture, patches] : content.scenes) {
        images->emplace_back(picture);
        differences->emplace_back(std::make_shared<DataArray>(patches.begin(), patches.end()));
    }
    library.registerDataArray("images", images);
    library.registerDataArray("differences", differences);
}

} // namespace game
