#include "runtime/graphics/Tier.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace test {
namespace {

/// The tests that run again with each tier forced name it in VELLUMERE_TEST_TIER, before any test
/// paints. A tier that the processor does not run leaves them on the best one, and says so.
const bool FORCED = [] {
    const char* wanted = std::getenv("VELLUMERE_TEST_TIER");
    if (!wanted)
        return false;
    const auto tiers = runtime::runnableTiers();
    const auto found = std::ranges::find_if(tiers, [&](runtime::Tier tier) {
        return std::string_view(runtime::nameOf(tier)) == wanted;
    });
    if (found == tiers.end()) {
        std::printf("The tier %s is not run here.\n", wanted);
        return false;
    }
    runtime::forceTier(*found);
    return true;
}();

} // namespace
} // namespace test
