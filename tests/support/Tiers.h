#pragma once

#include "runtime/graphics/Tier.h"

#include <gtest/gtest.h>

namespace test {

/// Runs `body` with each tier that the processor runs forced in turn, the plain one first, and
/// leaves the best one chosen.
template <typename Body>
void onEveryTier(Body body) {
    for (const runtime::Tier tier : runtime::runnableTiers()) {
        runtime::forceTier(tier);
        SCOPED_TRACE(runtime::nameOf(tier));
        body(tier);
    }
    runtime::forceTier(runtime::runnableTiers().back());
}

} // namespace test
