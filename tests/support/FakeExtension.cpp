/*
 * Plays a native extension for tests, which fill in replies and failing and later read what was
 * called. A call is noted first; then a failing function throws, a reply that was set is given,
 * and anything else yields undefined. takeCalls empties the notes as it lists them, so each
 * listing starts where the last one ended.
 */
#include "tests/support/FakeExtension.h"

#include "runtime/base/Error.h"

#include <utility>

namespace test {

using namespace runtime;

std::shared_ptr<FakeExtension> FakeExtension::install(Extensions& extensions, std::string_view id,
                                                      std::string_view contextType) {
    auto extension = std::make_shared<FakeExtension>();
    extensions.add(id, contextType, extension);
    return extension;
}

std::vector<std::string> FakeExtension::takeCalls() {
    std::vector<std::string> lines;
    for (const auto& [function, arguments] : std::exchange(calls, {})) {
        std::string listed;
        for (const Value& argument : arguments) {
            listed += listed.empty() ? "" : ", ";
            // Quotes mark text, so that "12" and 12 look different in the list.
            listed += argument.asText() ? '"' + argument.toText() + '"' : argument.toText();
        }
        lines.push_back(fmt::format("{}({})", function, listed));
    }
    return lines;
}

void FakeExtension::sendStatus(std::string code, std::string level) {
    status.emit({std::move(code), std::move(level)});
}

Value FakeExtension::call(std::string_view function, const List& arguments) {
    calls.push_back({std::string(function), arguments});
    if (failing.contains(function))
        throw Error(fmt::format("the native function \"{}\" failed", function));
    const auto reply = replies.find(function);
    if (reply == replies.end())
        return {};
    // Empty for a plain value, which is then the answer itself.
    const Callback answer = reply->second.asCallback();
    return answer ? answer(arguments) : reply->second;
}

} // namespace test
