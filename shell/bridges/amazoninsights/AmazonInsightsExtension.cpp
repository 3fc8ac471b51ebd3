/*
 * Forwards A/B-testing calls to the native side and turns its loosely typed answers into plain
 * values. Status events are heard only from initialize on, since that is where the listening
 * begins.
 */
#include "shell/bridges/amazoninsights/AmazonInsightsExtension.h"

namespace shell {

using namespace runtime;

void AmazonInsightsExtension::initialize(std::string_view first, std::string_view second) {
    call("initialize", {first, second});
    statusEvents = context.listen(scope, [this](const StatusEvent& event) {
        // The callback is looked up at each event, so it may be set or replaced after initialize.
        if (statusCallback)
            statusCallback(event.code, event.level);
        eventHandler.emit(event);
    });
}

void AmazonInsightsExtension::loadVariations(std::string_view project) const {
    call("loadVariations", {project});
}

bool AmazonInsightsExtension::isVariationLoaded(std::string_view project) const {
    const Value answer = call("isVariationLoaded", {project}).value_or(false);
    // A text counts as not loaded, whatever it says; the other kinds are compared loosely with
    // true.
    return !answer.asText() && answer.looselyEquals(true);
}

std::string AmazonInsightsExtension::getVariationVariable(std::string_view project,
                                                          std::string_view name,
                                                          std::string_view fallback) const {
    const Value answer = call("getVariationVariable", {project, name, fallback}).value_or(Value());
    // A call without an answer and an unset answer both end in the fallback.
    return answer.isUnset() ? std::string(fallback) : answer.toText();
}

void AmazonInsightsExtension::recordCustomEvent(std::string_view name) const {
    call("recordCustomEvent", {name});
}

} // namespace shell
