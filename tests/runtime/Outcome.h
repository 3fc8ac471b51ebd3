/*
 * Gathers the content, the failure and the progress of a load in plain fields that a test can
 * compare afterwards.
 */
#pragma once

#include "runtime/io/LoadEvents.h"

#include <optional>
#include <vector>

namespace test {

/// Notes what a load tells.
template <typename Content>
struct Outcome {
    std::optional<Content> content;
    std::string failure;
    std::vector<runtime::LoadProgress> progress;
    int endings = 0;

    // The listeners write through this, so the outcome must neither move nor die before the load
    // is over. Success and failure both count as an ending.
    runtime::LoadEvents<Content> events() {
        return {.onLoaded =
                    [this](Content loaded) {
                        content = std::move(loaded);
                        ++endings;
                    },
                .onFailed =
                    [this](const std::string& reason) {
                        failure = reason;
                        ++endings;
                    },
                .onProgress = [this](runtime::LoadProgress step) { progress.push_back(step); }};
    }
};

} // namespace test
