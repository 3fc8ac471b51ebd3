// The least that the shell can host: a green screen with a protocol class. It takes its script
// from the native extension "test.game" and reports there whatever happens to it; see ShellApp.

#include "runtime/base/Error.h"
#include "runtime/display/Sprite.h"
#include "runtime/modules/Services.h"

namespace {

using namespace runtime;

// Builds its protocol class member by member, so that a script can leave one out through "without"
// and a test can see how the shell copes.
class ScriptedGame final : public Module {
public:
    explicit ScriptedGame(const ModuleContext& context)
        : scope(context.scope), test(context.services.extensions.createContext("test.game", "")),
          script(test.call("script")) {
        screen->graphics.drawRect({0, 0, 1024, 600}, Color{0x00FF00});
        screen->clicked.connect([this](PointerEvent&) { test.call("clicked"); }).detach();

        // Only starting values: onContainerReady reports what platform and playerName hold by
        // then, which shows whether the container has replaced them.
        offer("platform", "willBeSetAfterAPIReadyEvent");
        offer("playerName", "NotSet");
        offer("wrapperAPI", nullptr);
        offer("gameHandlesBackButton", false);
        offerEntry("__containerReady", [this](const List& values) { onContainerReady(values); });
        offerEntry("__onContainerMessage",
                   [this](const List& values) { test.call("notice", values); });
        offerEntry("__dispose", [this](const List&) { test.call("dispose"); });
        offerEntry("send", [this](const List& values) { send(values.at(0), values.at(1)); });
        test.call("started", {apiClass});
    }

    ~ScriptedGame() override { test.tryCall("destroyed"); }

    DisplayObjectPtr root() const override { return screen; }
    double frameRate() const override { return 24; }

    // Answers null for any other name, and for this one too if the script is "without" its
    // "class".
    std::shared_ptr<Object> findClass(std::string_view name) const override {
        const bool exported = script["without"] != Value("class");
        return exported && name == "com.quendra.qngameapi.QNGameAPI" ? apiClass : nullptr;
    }

private:
    // "without" is compared as one value, so a script can drop a single member at a time.
    void offer(std::string_view member, Value value) {
        if (script["without"] != Value(member))
            apiClass->set(member, std::move(value));
    }

    // Entries have no result of their own, so the wrapper answers the container with an empty
    // value.
    void offerEntry(std::string_view member, std::function<void(const List&)> entry) {
        offer(member, scope.callback([entry = std::move(entry)](const List& values) {
            entry(values);
            return Value();
        }));
    }

    // The callback must be stored first, because send goes through it. The report comes before
    // "qnGameReady", so a test sees the state in which the game was told.
    void onContainerReady(const List& values) {
        container = values.at(0).asCallback();
        test.call("containerReady", {apiClass->get("platform"), apiClass->get("playerName")});
        send("qnGameReady", List{});
    }

    // Usable only once onContainerReady has stored the container's callback. The game id goes
    // between command and arguments.
    void send(const Value& command, const Value& arguments) {
        container({command, script["gameId"], arguments});
    }

    Scope& scope;
    // Must stay above script: members are initialised in the order of declaration, and script is
    // fetched through this context.
    ExtensionContext test;
    Value script;
    SpritePtr screen = std::make_shared<Sprite>();
    std::shared_ptr<Object> apiClass = Object::create();
    Callback container;
};

} // namespace

VELLUMERE_MODULE(ScriptedGame)
