/*
 * Drives the whole app for one input: it starts the shell, lets it load the game, and then acts,
 * taps and lets time pass. Game enters itself in loadedGame and takes itself out again, and the
 * other methods reach it through game(), which may turn null after any step. Exceptions that reach
 * the app's scope or the game's scope go through watch(), which decides whether they are findings.
 */
#include "fuzz/FuzzApp.h"

#include "fuzz/Targets.h"
#include "runtime/base/Error.h"
#include "shell/QNGameWrapper.h"
#include "tests/support/Walk.h"

namespace fuzz {

using namespace runtime;

namespace {

constexpr Size WINDOW{256, 150};
constexpr double FRAMES_PER_PASS = 3;

constexpr std::array SERVICES{
    "advertSelectorBase", "appebeeBase",      "coinsBase",
    "gameDataBase",       "gogamingoBase",    "internalAdServerBase",
    "moreGamesBase",      "rewardsGamesBase", "updateServerBase",
};

Application::Options options() {
    Application::Options options = test::HeadlessApp::defaultOptions();
    options.appDirectory = fixture::appDirectory();
    return options;
}

} // namespace

/// Is known to the app for as long as it is loaded.
class FuzzApp::Game : public game::GameModule {
public:
    Game(FuzzApp& app, const ModuleContext& context, std::string_view document)
        : GameModule(context, fixture::content(document)), app(app),
          failureWatch(app.watch(context.scope)) {
        // Comes last, so a constructor that throws before this leaves no pointer to a half-built
        // game.
        app.loadedGame = this;
    }

    ~Game() override {
        // A newer game may have entered itself before this one is destroyed, and its entry must
        // stay.
        if (app.loadedGame == this)
            app.loadedGame = nullptr;
    }

    /// The shell must not undo what `pass` has set.
    double frameRate() const override { return NOT_A_NUMBER; }

private:
    FuzzApp& app;
    Handle failureWatch;
};

FuzzApp::FuzzApp(Failures failures, Site site)
    : HeadlessApp(options()), failures(failures), site(std::move(site)),
      failureWatch(watch(scope)) {
    resizeWindow(WINDOW);
    for (const char* setting : SERVICES)
        services.settings.set(setting, fmt::format("http://web.example/{}", setting));
    services.settings.set("adViewAddress", "http://web.example/adView.dat");
    // The parameter of the same name has been moved from, hence the member. The network keeps a
    // pointer to it, so it has to stay where it is.
    services.http.replaceNetwork(std::bind_front(&Site::at, &this->site));
}

FuzzApp::~FuzzApp() {
    // ~Game uses loadedGame, so the shell and retired games must go while the members of this
    // class still exist.
    shell.reset();
    app.loop().releaseRetired();
}

Handle FuzzApp::watch(Scope& watched) const {
    return watched.uncaughtError.connect([this](const std::exception& failure) {
        // With AreExpected an Error is let through, but something like std::out_of_range is still
        // a finding.
        if (failures == Failures::AreFindings || !dynamic_cast<const Error*>(&failure))
            fail(fmt::format("uncaught error: {}", failure.what()));
    });
}

void FuzzApp::start(const Xml& descriptor, std::string_view document) {
    // Linked before the shell is made, which may ask for the module. The text is copied because
    // the factory can run after the caller's view has expired.
    services.loaders.linkModule(services.settings.get("gameModule"),
                                [this, text = std::string(document)](const ModuleContext& context) {
                                    return std::make_unique<Game>(*this, context, text);
                                });
    shell = std::make_unique<shell::QNGameWrapper>(scope, services, descriptor);
    resizeWindow(WINDOW);
    settle();
    pass();
}

game::GameModule* FuzzApp::game() const {
    // A game whose scope has closed counts as gone, even if the object has not been destroyed yet.
    return loadedGame && loadedGame->engine.scope.isOpen() ? loadedGame : nullptr;
}

void FuzzApp::inGame(const std::function<void(game::GameModule&)>& work) {
    if (game::GameModule* running = game())
        running->engine.scope.run([&] { work(*running); });
    // The work may have ended the game, so this waits until the reference to it is no longer used.
    app.loop().releaseRetired();
}

void FuzzApp::act(std::string_view text) {
    inGame([&](game::GameModule& running) { running.engine.actions.doAction(text); });
}

void FuzzApp::call(std::string_view operation, const List& arguments) {
    inGame([&](game::GameModule& running) {
        running.api.exported()->get("wrapperAPI").asObject()->call(operation, arguments);
    });
}

void FuzzApp::pass(Milliseconds time) {
    // For 1200 ms the rate is 3 * 1000 / 1200 = 2.5 frames a second, which gives 3 frames. The
    // rate stays in force after the call.
    app.loop().setFrameRate(FRAMES_PER_PASS * 1000 / static_cast<double>(time));
    advance(time);
}

void FuzzApp::tap(Point point) {
    // The game is looked up for each tap, as the one before may have closed it.
    click(game() ? game()->root()->localToGlobal(point) : point);
}

void FuzzApp::tapDifferences() {
    for (const double x : {10, 30, 50, 70})
        tap({x, 20});
}

void FuzzApp::pressButtons(std::size_t most) {
    // A click can change the display tree, so all points are gathered first, and no object is
    // kept. Of five points and a limit of two, the fifth and then the fourth are clicked.
    std::vector<Point> centres;
    test::walk(stage, [&](const DisplayObject& object) {
        if (object.handCursor)
            centres.push_back(object.localToGlobal(object.localBounds().center()));
        return true;
    });
    for (; most > 0 && !centres.empty(); --most, centres.pop_back()) {
        moveTo(centres.back());
        stage.render();
        click(centres.back());
    }
    pass();
}

Xml descriptorWith(std::string_view settings) {
    std::string texts;
    // "ctx=nook gas=true" gives three texts, for spl, ctx and gas. A piece that does not split
    // into exactly two at '=' is left out. Values are inserted unescaped, so one that breaks the
    // XML results in an empty descriptor.
    for (const std::string& setting : split(fmt::format("spl=false {}", settings), ' '))
        if (const auto pieces = split(setting, '='); pieces.size() == 2)
            texts += fmt::format(R"(<text xml:lang="{}">{}</text>)", pieces[0], pieces[1]);
    return tryParse("<application><id>app</id><description>" + texts +
                    "</description></application>");
}

Xml tryParse(std::string_view text) {
    try {
        return Xml::parse(text);
    } catch (const Error&) {
        return {};
    }
}

} // namespace fuzz
