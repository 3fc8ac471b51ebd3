/*
 * Forwards each request to the shell's wrapper by name and turns the answers into a flag or an
 * optional text, keeping nothing but the link.
 */
#pragma once

#include "game/qngameapi/ContainerLink.h"

namespace game {

/// The shell's client of the A/B insights service.
class InsightsAPI {
public:
    explicit InsightsAPI(const ContainerLink& link) : link(link) {}

    void init(std::string_view applicationKey, std::string_view privateKey) const {
        link.apiCall("insightsInit", {applicationKey, privateKey});
    }
    void loadAB(std::string_view project) const { link.apiCall("insightsLoadAB", {project}); }
    void recordEvent(std::string_view name) const { link.apiCall("insightsEvent", {name}); }
    bool isABLoaded(std::string_view project) const {
        return link.apiCall("insightsIsABLoaded", {project}).toFlag();
    }
    std::optional<std::string> getABVariable(std::string_view project, std::string_view name,
                                             std::string_view fallback = "") const {
        // The fallback goes to the shell and is not applied here: if the operation is missing or
        // fails, the caller gets nothing rather than the fallback.
        return textUnlessUnset(link.apiCall("insightsGetABVariable", {project, name, fallback}));
    }

private:
    const ContainerLink& link;
};

} // namespace game
