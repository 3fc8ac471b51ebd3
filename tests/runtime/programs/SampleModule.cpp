// A code module that has a hand in everything which could outlive it.

#include "runtime/base/Error.h"
#include "runtime/display/Sprite.h"
#include "runtime/modules/Services.h"

namespace {

using namespace runtime;

/// Uses the scope to the very last.
struct Straggler {
    // Held by reference, so the scope has to outlive this object, whose destructor still traces
    // through it.
    Scope& scope;
    ~Straggler() { scope.diagnostics().trace("straggler gone"); }
};

class Button : public Sprite {};

class SampleModule : public Module {
public:
    explicit SampleModule(const ModuleContext& context) : scope(context.scope) {
        // Throws before a handler is connected, so none is left holding the address of a module
        // that was never built.
        if (context.services.settings.get("sampleFails") == "true")
            throw Error("no content");
        button->graphics.drawRect({0, 0, 100, 100}, Color{0x00FF00});
        button->addedToStage.connect([this] { api->set("placed", true); }).detach();
        button->clicked.connect([this](PointerEvent&) { quit(); }).detach();
        scope.everyFrame([this] { api->set("frames", api->get("frames").toInt() + 1); }).detach();
        scope
            .listen(context.services.stage.keyPressed, [](KeyEvent&) { throw Error("no keys", 7); })
            .detach();
        api->define("quit", {0}, scope.callback([this](const List&) { return quit(); }));
        api->define("quitSoon", {1}, scope.callback([this](const List& arguments) {
            scope.after(arguments[0].toNumber(), [this] { quit(); }).detach();
            return Value();
        }));
    }

    // The body runs before the members are destroyed, and the straggler is given the scope itself,
    // not this module.
    ~SampleModule() override { scope.loop().retire(std::make_shared<Straggler>(scope)); }

    DisplayObjectPtr root() const override { return button; }
    double frameRate() const override { return 24; }
    std::shared_ptr<Object> findClass(std::string_view name) const override {
        return name == "sample.Api" ? api : nullptr;
    }

private:
    Value quit() {
        // The lines after this call still read scope and farewell, so the module has to stay alive
        // through the unloading until the return value is built.
        api->get("host").asObject()->call("unload");
        scope.loop().retire(std::make_shared<Straggler>(scope));
        return farewell;
    }

    Scope& scope;
    std::shared_ptr<Button> button = std::make_shared<Button>();
    // Starts at 0 because the frame handler reads the number back and adds one to it.
    std::shared_ptr<Object> api = Object::create({{"frames", 0}});
    std::string farewell = "still whole after the host has let go";
};

} // namespace

VELLUMERE_MODULE(SampleModule)
