#include "fuzz/FuzzApp.h"
#include "fuzz/Targets.h"
#include "runtime/base/Json.h"
#include "runtime/io/StoreFormat.h"

#include <ranges>

namespace fuzz {

using namespace runtime;
using enum FuzzApp::Failures;

namespace {

constexpr std::size_t MOST_LINES = 24;
constexpr std::size_t MOST_MENUS = 3;

/// A line of the player's, such as "!tap,30,20".
void play(FuzzApp& app, std::string_view line) {
    std::vector<std::string> fields = split(line, ',');
    fields.resize(3);
    const std::string& deed = fields[0];
    const int first = toInt(toNumber(fields[1]));
    if (deed == "!tap")
        app.tap({toNumber(fields[1]), toNumber(fields[2])});
    else if (deed == "!find")
        app.tapDifferences();
    else if (deed == "!press")
        app.pressButtons(4);
    else if (deed == "!key")
        app.key(first);
    else if (deed == "!type")
        app.send(windowEvent::Text{fields[1]});
    else if (deed == "!focus")
        app.setFocus(first != 0);
    else
        app.pass(std::clamp(first, 1, 200'000));
}

/// The file of a store with a value for each line such as `savedLevel=3`. A store reads only what
/// it would itself have written, which few mutations of a file still are.
std::string storeWith(std::string_view lines) {
    LocalStore::Entries entries;
    for (const std::string& line : split(lines, '\n')) {
        const std::size_t sign = std::min(line.find('='), line.size());
        const std::string text = line.substr(std::min(sign + 1, line.size()));
        const Value value = parseJson(text).value_or(text);
        entries[line.substr(0, sign)] = storeFormat::canHold(value) ? value : toNumber(text);
    }
    return storeFormat::write(entries);
}

} // namespace

/// One action text to a line. A line that begins with "!" is something that the player does.
void actions(std::string_view input) {
    FuzzApp app(AreExpected);
    app.start();
    const std::vector<std::string> lines = split(input, '\n');
    for (const std::string& line : std::views::take(lines, MOST_LINES))
        if (line.starts_with('!'))
            play(app, line);
        else
            app.act(line);
    app.pass();
}

/// A configuration document, and the files that it loads. Its first menus are shown and their
/// buttons pressed; then it is played, if it has scenes.
void document(std::string_view input) {
    const Site site(input, "game.xml");
    const std::string text = site.at("game.xml").value_or("");
    const Xml root = tryParse(text);
    if (!root)
        return;

    FuzzApp app(AreExpected, site);
    app.start(descriptorWith(""), text);
    const std::vector<Xml> menus = root.children("menu");
    for (const Xml& menu : std::views::take(menus, MOST_MENUS)) {
        app.act("showMenu," + menu.attribute("id"));
        app.pass();
        app.tapDifferences();
        app.pressButtons(6);
        app.send(windowEvent::Text{"typed"});
        app.key(key::ENTER);
    }
    if (!root.child("imageSet"))
        return;
    app.act("startGame");
    for (const char* hint : {"showHint1;showHint2", "showHint3"}) {
        app.pass();
        app.act(hint);
        app.tapDifferences();
        app.pass();
    }
}

/// The saved progress: a store's file, or lines for `storeWith`. Whatever it holds, the game can be
/// won, and what is then saved can be read.
void store(std::string_view input) {
    const std::string name = "saveStatefixture";
    FuzzApp app(AreFindings);
    app.storage.write(name, input.starts_with("store") ? std::string(input) : storeWith(input));
    app.start();

    app.act("showMenu,sceneSelect");
    app.pass();
    app.act("setScene,1");
    app.pass();
    app.tapDifferences();
    app.act("advanceGame;cheatWin");
    app.pass();

    if (!app.game() || !app.game()->engine.state.is("currentMenuScreen", "won"))
        fail("the game cannot be won");
    const auto saved = storeFormat::read(readFile(app.storage.path() / name));
    if (!saved || saved->at("hardModeUnlocked") != Value("true"))
        fail("the win was not saved");
}

} // namespace fuzz
