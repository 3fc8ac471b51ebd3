/*
 * Builds an engine from a document or ready content and brings its state to the point where action
 * texts can run. The string constructor wraps its text and delegates, so both ways share one
 * setup. The two recording methods hook into the action bus and the plug-in list, and append to
 * vectors that a test reads afterwards.
 */
#include "tests/game/TestEngine.h"

namespace test {
namespace {

class RecordingPlugin : public game::ExternalAPIBase {
public:
    explicit RecordingPlugin(std::vector<game::ExternalAction>& record) : record(record) {}

    void doAction(const game::ExternalAction& action) override { record.push_back(action); }

private:
    // A reference to the vector in TestEngine, which must therefore exist whenever an action is
    // sent.
    std::vector<game::ExternalAction>& record;
};

} // namespace

std::string gameDocument(std::string_view body, std::string_view config) {
    return fmt::format(R"(<difGame><config><gameName name="fixture"/>)"
                       R"(<gameSize nativeWidth="800" nativeHeight="600"/>{}</config>{}</difGame>)",
                       config, body);
}

runtime::BitmapPtr plainBitmap(runtime::Size size, std::uint32_t rgb) {
    return runtime::Bitmap::create(size, 1, runtime::Color{rgb});
}

runtime::PicturePtr plainPicture(runtime::Size size, std::uint32_t rgb) {
    return runtime::Picture::of(plainBitmap(size, rgb));
}

TestEngine::TestEngine(game::GameContent content, const runtime::Application::Options& options)
    : TestApp(options), engine(scope, services, std::move(content)) {
    // The variables are initialised before the size and the document's `gameVars` are written, so
    // that those writes land in a prepared state.
    state.init(actions, engine.data.gameName());
    const runtime::Xml size = engine.data.getConfig("gameSize");
    state.set("nativeGameWidth", size.number("nativeWidth"));
    state.set("nativeGameHeight", size.number("nativeHeight"));
    state.applyGameVars(engine.data.gameVars());
    engine.stats.registerActions();
    engine.externalAPI.registerActions();
    engine.sound.registerActions();
}

TestEngine::TestEngine(std::string document, const runtime::Application::Options& options)
    : TestEngine(game::GameContent{.document = std::move(document)}, options) {}

TestEngine::~TestEngine() {
    stage.removeChildren();
    // The body of a destructor runs before any member is destroyed, so the scope closes while
    // `engine` still exists.
    scope.close();
}

void TestEngine::recordUnhandled() {
    // The default handler gets the whole piece as its single argument, hence the count of 1 and
    // `piece[0]`.
    const auto note = [this](auto piece) { unhandled.push_back(piece[0]); };
    actions.registerAction(game::ActionManager::DEFAULT, {1}, note).detach();
}

void TestEngine::recordExternalActions() {
    engine.externalAPI.addAPI(std::make_unique<RecordingPlugin>(externalActions));
}

} // namespace test
