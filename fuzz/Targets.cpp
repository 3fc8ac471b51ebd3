/*
 * Maps a target's name to its function and gives targets a common way to report a finding.
 */
#include "fuzz/Targets.h"

#include <fmt/core.h>

#include <cstdlib>

namespace fuzz {

Target targetNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Target> TARGETS[] = {
        {"actions", actions},   {"adverts", adverts},      {"descriptor", descriptor},
        {"document", document}, {"module", displayModule}, {"page", page},
        {"replies", replies},   {"store", store},
    };
    for (const auto& [known, target] : TARGETS)
        if (known == name)
            return target;
    // `fail` never returns, so no value is needed here.
    fail(fmt::format("there is no target \"{}\"", name));
}

void fail(std::string_view complaint) {
    fmt::print(stderr, "Fuzzing: {}\n", complaint);
    // The abort is what libFuzzer records as a crash, together with the input.
    std::abort();
}

} // namespace fuzz
