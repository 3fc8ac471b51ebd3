/*
 * Joins the action bus and the engine to the host plug-ins, the system's browser and the embedding
 * web page. An action goes to each plug-in in turn, while a question stops at the first that
 * answers and otherwise falls back on the caller's own text or the engine's random source. The bus
 * handlers pick their arguments by position and rely on the counts given at registration.
 */
#include "game/core/ExternalAPIManager.h"

#include "game/core/Engine.h"
#include "runtime/modules/Services.h"

namespace game {
namespace {

using Arguments = ActionManager::Arguments;

constexpr std::size_t MAX_PAGE_VALUES = 3;

// The result is whatever optional `ask` returns, so one loop serves both texts and numbers. An
// empty text or a 0 is still an answer: only an empty optional passes the question on.
template <typename Question>
auto firstAnswer(const std::vector<std::unique_ptr<ExternalAPIBase>>& plugins, Question ask) {
    std::invoke_result_t<Question, ExternalAPIBase&> answer;
    for (auto plugin = plugins.begin(); plugin != plugins.end() && !answer; ++plugin)
        answer = ask(**plugin);
    return answer;
}

} // namespace

void ExternalAPIManager::registerActions() {
    const auto link = [this](Arguments in) {
        if (in.size() == 1)
            openURL(in[0]);
        else
            openURL(in[0], in[1]);
    };
    // The name comes first, then the argument, then the further values: four inputs leave two
    // further ones. A name alone needs its own branch, since `in.begin() + 2` would lie past the
    // end.
    const auto toPlugins = [this](Arguments in) {
        if (in.size() == 1)
            doAction(in[0]);
        else
            doAction(in[0], in[1], {in.begin() + 2, in.end()});
    };
    const auto toPage = [this](Arguments in) {
        externalInterfaceCall(in[0], {in.begin() + 1, in.end()});
    };

    engine.diagnostics().trace("external api created");
    engine.actions.registerAction("openURL", {1, 2}, link).detach();
    for (const char* name : {"externalAPICall", "ExternalAPICall"})
        engine.actions.registerAction(name, {1, runtime::Arity::ANY}, toPlugins).detach();
    for (const char* name : {"externalInterfaceCall", "ExternalInterfaceCall"})
        engine.actions.registerAction(name, {1, runtime::Arity::ANY}, toPage).detach();
}

void ExternalAPIManager::addAPI(std::unique_ptr<ExternalAPIBase> plugin) {
    plugins.push_back(std::move(plugin));
}

void ExternalAPIManager::doAction(std::string_view name, runtime::Value argument,
                                  ExternalAction::Further further) {
    const ExternalAction action{std::string(name), std::move(argument), std::move(further)};
    for (const auto& plugin : plugins)
        plugin->doAction(action);
}

std::string ExternalAPIManager::translateText(std::string_view text) const {
    return firstAnswer(plugins, [&](auto& plugin) { return plugin.translateText(text); })
        .value_or(std::string(text));
}

std::string ExternalAPIManager::resolveUpdatePath(std::string_view path) const {
    return firstAnswer(plugins, [&](auto& plugin) { return plugin.resolveUpdatePath(path); })
        .value_or(std::string(path));
}

double ExternalAPIManager::random() const {
    const auto answer = firstAnswer(plugins, [](auto& plugin) { return plugin.random(); });
    return answer ? *answer : engine.scope.random().next();
}

// The link is opened with its references filled in, but the metric gets it as it was passed in.
// One that does not open is counted under the `host` variable instead.
void ExternalAPIManager::openURL(std::string_view link, std::string_view fromWhere) {
    if (engine.services.system.openLink(engine.utility.replaceText(link)))
        engine.stats.customMetric(fromWhere, link);
    else
        engine.stats.customMetric(engine.state.text("host"), "Blocked Links");
}

// A call with four or more values is dropped whole, not cut down to three.
void ExternalAPIManager::externalInterfaceCall(std::string_view function,
                                               const runtime::List& values) {
    if (values.size() <= MAX_PAGE_VALUES)
        engine.services.extensions.createContext(PAGE_BRIDGE_ID, "").tryCall(function, values);
}

} // namespace game
