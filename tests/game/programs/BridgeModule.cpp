/*
 * Runs the engine as a module with no preloader or game, so that a test can drive the bridge to
 * its host from outside. The constructor hangs a few operations on the probe object, which
 * findClass hands to the host; each call goes through the engine's scope into this class. The
 * module itself plays the preloader towards the plug-in.
 */
#include "game/core/Engine.h"
#include "game/core/StartupInterface.h"
#include "game/externalAPIs/ExternalTabletAPI.h"
#include "game/playerUnique/EmbeddedContent.h"
#include "game/playerUnique/InitMainAssets.h"
#include "game/qngameapi/QNGameAPI.h"
#include "runtime/display/BitmapView.h"
#include "runtime/modules/Module.h"

namespace test {
namespace {

using namespace runtime;

/// The engine without a preloader or a game. A test takes their place through the class "Probe".
class BridgeModule : public Module, game::StartupInterface {
public:
    explicit BridgeModule(const ModuleContext& context)
        : engine(context.scope, context.services, game::embeddedContent()), api(context.scope) {
        engine.state.init(engine.actions, engine.data.gameName());
        engine.externalAPI.registerActions();

        offer("plugIn", [this](const List&) { plugIn(); });
        offer("showScene", [this](const List&) { showScene(); });
        offer("doAction", [this](const List& in) { engine.actions.doAction(in.at(0).toText()); });
        // Set directly and not through offer(), because the caller needs the resulting text.
        probe->set("replaceText", engine.scope.callback([this](const List& in) {
            return engine.utility.replaceText(in.at(0).toText());
        }));
    }

    DisplayObjectPtr root() const override { return view; }
    double frameRate() const override { return 60; }
    std::shared_ptr<Object> findClass(std::string_view name) const override {
        // Any name other than that of the API class gives the probe, so a misspelt name is not
        // noticed here.
        return name == game::QNGameAPI::CLASS_NAME ? api.exported() : probe;
    }

private:
    bool gameLoaded() const override { return true; }
    // Logged through the API, which lets a test see that the plug-in asked for the start.
    void startup() override { api.log("started"); }

    // The callback keeps its own copy of the operation, and its caller gets an empty value back.
    void offer(std::string_view name, const std::function<void(const List&)>& operation) {
        probe->set(name, engine.scope.callback([operation](const List& in) {
            operation(in);
            return Value();
        }));
    }

    void plugIn() {
        // StartupInterface is a private base, so this conversion is allowed only inside the class;
        // make_unique could not do it from *this.
        game::StartupInterface& preloader = *this;
        engine.externalAPI.addAPI(
            std::make_unique<game::ExternalTabletAPI>(engine, api, *view, preloader));
    }

    /// The picture with all its patches, and the lock to its right.
    void showScene() {
        const game::InitMainAssets manifest(engine);
        const auto picture = view->add<BitmapView>(engine.assets.get("images")[0].bitmap());
        view->add<BitmapView>(engine.assets.getBitmap("lock.png"))->x = picture->width();
        // Patch images are numbered in the order of the difArea elements, so the two must be
        // walked in step.
        std::size_t number = 0;
        for (const Xml& area : engine.data.xml().child("imageSet").children("difArea"))
            view->add<BitmapView>(engine.assets.get("differences")[0][number++].bitmap())
                ->moveTo({area.number("x"), area.number("y")});
    }

    game::Engine engine;
    game::QNGameAPI api;
    SpritePtr view = std::make_shared<Sprite>();
    // Built before the constructor's body runs, which already adds operations to it.
    std::shared_ptr<Object> probe = Object::create();
};

} // namespace
} // namespace test

VELLUMERE_MODULE(test::BridgeModule)
