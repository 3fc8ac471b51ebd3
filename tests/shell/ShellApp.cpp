/*
 * Sets up a private app directory with a scripted game in it, then runs the real shell on a
 * descriptor put together in memory. The game and the test talk through the fake extension `game`:
 * its replies hand out the script and catch the protocol class when a game starts. `send` and
 * `call` go through that class, so they need a started game, and `takeStatistics` needs an earlier
 * `serve`. The take methods hand out just what is new since their last use.
 */
#include "tests/shell/ShellApp.h"

#include <algorithm>
#include <utility>

namespace test {

using namespace runtime;

namespace {

Application::Options installedIn(const std::filesystem::path& directory,
                                 Application::Options options) {
    options.appDirectory = directory;
    return options;
}

} // namespace

// InstalledFiles is the first base, so its directory exists by the time TestApp is given it in
// place of the one in the options.
ShellApp::ShellApp(const Application::Options& options)
    : InstalledFiles(options.appDirectory), TestApp(installedIn(appDirectory(), options)),
      game(FakeExtension::install(services.extensions, "test.game", "")) {
    installCopy(GAME_FILE, VELLUMERE_BINARY_DIR "/tests/shell/scripted.so");
    services.settings.set("gameModule", std::string(GAME_FILE));
    game->replies["script"] = script;
    game->replies["started"] = Callback([this](const List& values) {
        apiClass = values.at(0).asObject();
        return Value();
    });
}

void ShellApp::useShippedGame() {
    installCopy(SHIPPED_GAME_FILE, std::filesystem::path(VELLUMERE_APP_DIR) / SHIPPED_GAME_FILE);
    services.settings.set("gameModule", std::string(SHIPPED_GAME_FILE));
}

void ShellApp::start(const Settings& settings, std::string_view renderMode) {
    std::string texts;
    // A setting such as ctx = ark becomes a text element with the language "ctx". CDATA lets a
    // value hold & or <, but not its own end mark, and keys go in unescaped.
    for (const auto& [key, value] : settings)
        texts += fmt::format(R"(<text xml:lang="{}"><![CDATA[{}]]></text>)", key, value);
    const Xml descriptor =
        Xml::parse(fmt::format("<application><id>{}</id><initialWindow><renderMode>{}</renderMode>"
                               "</initialWindow><description>{}</description></application>",
                               APPLICATION_ID, renderMode, texts));
    shell = std::make_unique<shell::QNGameWrapper>(scope, services, descriptor);
}

void ShellApp::play(Settings settings, std::string_view renderMode) {
    // Keeps a "spl" that the caller has passed.
    settings.try_emplace("spl", "false");
    start(settings, renderMode);
    settle();
    takeGameEvents();
}

LoopbackServer& ShellApp::serve(std::string_view baseSetting) {
    if (!server) {
        server = std::make_unique<LoopbackServer>();
        server->serve("/api/logStat", {.body = "{}"});
    }
    services.settings.set(baseSetting, server->address());
    return *server;
}

Lines ShellApp::takeStatistics() {
    settle();
    const auto requests = server->requests("/api/logStat");
    Lines statistics;
    // The server keeps its whole list and this index moves on, so tests can still read the raw
    // requests afterwards. Data "or vid" under stat 36 becomes "36:or vid".
    for (; statisticsTaken < requests.size(); ++statisticsTaken) {
        const auto data = requests[statisticsTaken].parameter("data");
        statistics.push_back(requests[statisticsTaken].parameter("stat").value_or("?") +
                             (data ? ':' + *data : ""));
    }
    // The order is that of text, not of numbers or arrival: "36" comes before "8".
    std::ranges::sort(statistics);
    return statistics;
}

void ShellApp::send(std::string_view command, const List& arguments) {
    apiClass->call("send", {command, arguments});
}

Value ShellApp::call(std::string_view operation, const List& arguments) {
    return apiClass->get("wrapperAPI").asObject()->call(operation, arguments);
}

Lines ShellApp::takeGameEvents() {
    Lines events;
    // The exchange empties the record as it is read. "script" and "started" are left out, being
    // the exchange that every start of the scripted game brings.
    for (const auto& [function, arguments] : std::exchange(game->calls, {}))
        if (function == "notice")
            events.push_back(arguments.at(0).toText());
        else if (function != "script" && function != "started")
            events.push_back(function);
    return events;
}

} // namespace test
