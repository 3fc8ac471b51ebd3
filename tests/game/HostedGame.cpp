/*
 * Loads the game module inside a headless app and gives tests direct access to its objects. The
 * constructor loads, handshake plays the container's part, and game() throws until the preloader
 * has handed over. The app must outlive this object, whose destructor still advances it.
 */
#include "tests/game/HostedGame.h"

#include "runtime/base/Error.h"

namespace test {

using namespace runtime;

HostedGame::HostedGame(HeadlessApp& app, game::GameContent content)
    : app(app), loader(app.stage.add<CodeModuleLoader>(app.scope, app.services)) {
    constexpr std::string_view ADDRESS = "hosted.game";
    app.services.loaders.linkModule(ADDRESS, [&](const ModuleContext& context) {
        auto created = std::make_unique<game::GameModule>(context, std::move(content));
        // Ownership leaves with the return value, so only a plain pointer is kept here.
        module = created.get();
        return created;
    });
    std::string failure;
    const Handle failed = loader->failed.connect([&](const std::string& why) { failure = why; });
    loader->load(ADDRESS);
    app.advance(0);
    // The link refers to this constructor's parameters, so it is replaced by an empty one before
    // they go.
    app.services.loaders.linkModule(ADDRESS, {});
    if (!loader->isLoaded())
        throw Error("The game did not load: " + failure);
}

HostedGame::~HostedGame() {
    loader->unload();
    loader->removeFromParent();
    app.advance(0);
}

void HostedGame::handshake() {
    const auto api = loader->findClass(game::QNGameAPI::CLASS_NAME);
    api->set("platform", "desktop");
    api->set("playerName", "Guest");
    api->set("wrapperAPI", Object::create());
    api->call("__containerReady", {app.scope.callback([](const List&) { return Value(); })});
}

game::DifferenceGame& HostedGame::game() const {
    if (!preloader().main() || !preloader().main()->game())
        throw Error("The preloader has not handed over");
    return *preloader().main()->game();
}

game::DifferenceScene& HostedGame::scene() const {
    if (!round().curScene())
        throw Error("No scene is on show");
    return *round().curScene();
}

void HostedGame::waitForTransitions() {
    // A scene that exists must also be visible; without one, it is enough that the game lets the
    // mouse through.
    const auto over = [this] {
        return game().mouseChildren && (!round().curScene() || scene().visible);
    };
    if (!app.waitFor(over))
        throw Error("A transition never ended");
}

// The numbers are places in the full area list, found ones included, so centerOf can take them
// directly.
std::vector<std::size_t> HostedGame::differencesLeft() const {
    std::vector<std::size_t> left;
    const auto& areas = scene().orgImage->difAreaList();
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i]->isActive() && !areas[i]->isFound())
            left.push_back(i);
    return left;
}

Point HostedGame::centerOf(std::size_t patch) const {
    const game::DifferenceArea& area = *scene().orgImage->difAreaList().at(patch);
    return area.localToGlobal(area.localBounds().center());
}

} // namespace test
