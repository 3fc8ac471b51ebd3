/*
 * Assembles a small complete game from a Fixture and plays it as a host page and a player would.
 * Fixture::content writes the markup for variables, screens and scenes together with matching
 * pictures and sounds, and FixtureGame hosts that content. Tests call start or play first, then
 * press buttons, run actions or solve scenes. Calls to the host are collected in external, and
 * draws supplies random numbers.
 */
#include "tests/game/play/FixtureGame.h"

#include "runtime/audio/Sound.h"
#include "tests/support/Samples.h"

namespace test {

using namespace runtime;

namespace {

class HostPlugin : public game::ExternalAPIBase {
public:
    explicit HostPlugin(FixtureGame& app) : app(app) {}

    void doAction(const game::ExternalAction& action) override {
        // An action may carry an XML element as its first further argument. Its type is then
        // recorded in place of the plain argument, as "name:type".
        const Xml* award = action.further.empty() ? nullptr : std::get_if<Xml>(&action.further[0]);
        app.external.push_back(action.name + ":" +
                               (award ? award->attribute("type") : action.argument.toText()));
    }

    std::optional<double> random() override {
        // With no draws queued the plugin offers no number; queued ones are used up in order.
        if (app.draws.empty())
            return std::nullopt;
        const double next = app.draws.front();
        app.draws.pop_front();
        return next;
    }

private:
    FixtureGame& app;
};

std::string buttons(std::initializer_list<std::string_view> actions) {
    std::string items;
    for (int index = 0; const std::string_view action : actions)
        items += fmt::format(R"(<item type="button" medium="rectFilled" color="0x808080" x="{}")"
                             R"( y="540" width="80" height="40" action="{}"/>)",
                             Fixture::button(index++).x - 40, action);
    return items;
}

std::string screen(std::string_view id, std::string_view color,
                   std::initializer_list<std::string_view> actions, std::string_view more = {}) {
    // The filled background comes first, so that the buttons lie above it, and its colour tells
    // the screens apart.
    return fmt::format(R"(<menu id="{}"><item type="static" medium="rectFilled" width="800")"
                       R"( height="600" color="{}"/>{}{}</menu>)",
                       id, color, buttons(actions), more);
}

std::string imageSet(const Fixture& fixture, int index) {
    std::string areas;
    for (int k = 0; k < fixture.patchCount; ++k)
        areas += fmt::format(R"(<difArea x="{}" y="100" width="40" height="40" points="{}" {}/>)",
                             20 + 60 * k, 100 + 10 * k,
                             k < std::ssize(fixture.patches) ? fixture.patches[k] : "");
    return fmt::format(R"(<imageSet name="s{}" {}>{}{}</imageSet>)", index, fixture.scene, areas,
                       fixture.inScene);
}

} // namespace

game::GameContent Fixture::content() const {
    std::string markup = R"(<gameVars><gameVar varName="singleFile" varValue="true"/>)";
    for (const auto& [name, value] : vars)
        markup += fmt::format(R"(<gameVar varName="{}" varValue="{}"/>)", name, value);
    markup += "</gameVars>" + body;
    markup += screen("preloader", "0x111111", {"continue"});
    // The braces in an action reach the document unchanged, as fmt expands only its format string
    // and not its arguments.
    markup += screen("root", "0x00AA00",
                     {"setScene,0", "setScene,{highestSceneReached}", "showMenu,survival"});
    markup += screen("won", "0xAA0000", {"showMainMenu"});
    markup += screen("credits", "0x0000AA", {});
    markup += screen("optionsFromGame", "0xAA00AA", {"hideMenu"});
    markup += screen("survival", "0x00AAAA", {"skipDifference", "showDifference", "quitSurvival"},
                     R"(<item type="gameElement" id="sceneLayout" width="800" height="520"/>)");
    markup += fmt::format(R"(<menu id="interface" {}>{}</menu>)", layout,
                          buttons({"showHint1", "showHint2", "showHint3", "showOptionsFromGame"}));

    game::GameContent content;
    for (int index = 0; index < scenes; ++index) {
        markup += imageSet(*this, index);
        // Markup and pictures are added in one loop, so both lists have the same order. Each
        // scene's colour is one higher than the last, so a pixel tells which scene is shown.
        content.scenes.push_back({plainPicture(pictureSize, PICTURE + index),
                                  std::vector(patchCount, plainPicture(patchSize, PATCH))});
    }
    content.document = gameDocument(markup, config);

    // Encoded once and shared by all later fixtures.
    static const std::string OGG = oggOf(20);
    for (const char* key : {"music", "sceneAdvance", "gameWin", "startGame", "hintShake",
                            "hintReveal", "foundObject", "missedClick"})
        content.assets.emplace(key, Sound::embedded(OGG, key));
    content.assets.emplace("crosshair.png", plainPicture({4, 4}, 0xFFFFFF));
    return content;
}

FixtureGame::FixtureGame(const Fixture& fixture, const Application::Options& options)
    : FixtureGame(fixture.content(), options) {}

FixtureGame::FixtureGame(game::GameContent content, const Application::Options& options)
    : TestApp(options), hosted(*this, std::move(content)) {
    // The plugin joins after the game is constructed, so calls made during construction are not
    // recorded.
    engine.externalAPI.addAPI(std::make_unique<HostPlugin>(*this));
}

void FixtureGame::start() {
    hosted.handshake();
    advance(1200);
}

void FixtureGame::play() {
    start();
    pressButton(0);
}

void FixtureGame::run(std::string_view actions) {
    engine.actions.doAction(actions);
    hosted.waitForTransitions();
}

void FixtureGame::pressButton(int index) {
    clickAt(Fixture::button(index));
    hosted.waitForTransitions();
}

void FixtureGame::solveScene() {
    // Finds the first two differences only.
    find(0);
    find(1);
    advance(1000);
    hosted.waitForTransitions();
}

std::vector<std::string> FixtureGame::takeExternal(std::string_view prefix) {
    // The whole list is emptied, including entries without the prefix, so a second call with
    // another prefix sees only later calls.
    std::vector<std::string> taken = std::exchange(external, {});
    std::erase_if(taken, [&](const std::string& each) { return !each.starts_with(prefix); });
    return taken;
}

std::vector<std::string> FixtureGame::floatingTexts(const Sprite* layer) const {
    std::vector<std::string> texts;
    // Without a layer the game's overlay layer is searched. Only direct children count, in their
    // order on the layer.
    for (const auto& child : (layer ? *layer : hosted.game().overlayLayer()).children())
        if (const auto* effect = dynamic_cast<const game::SceneTextEffect*>(child.get()))
            texts.push_back(effect->text);
    return texts;
}

} // namespace test
