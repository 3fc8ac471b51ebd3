#include "runtime/graphics/Tier.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace runtime {
namespace {

std::vector<Tier> tiersRun() {
    std::vector<Tier> tiers{Tier::Plain};
#ifdef VELLUMERE_X86_VECTORS
    tiers.push_back(Tier::Sse2);
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        tiers.push_back(Tier::Avx2);
#endif
    return tiers;
}

const std::vector<Tier>& runnable() {
    static const std::vector<Tier> TIERS = tiersRun();
    return TIERS;
}

/// Plain until the runtime is loaded, so that reading it needs no guard. Any tier would paint the
/// same pixels meanwhile.
std::atomic<Tier>& chosen() {
    static constinit std::atomic<Tier> current{Tier::Plain};
    return current;
}

const bool BEST_CHOSEN = (chosen().store(runnable().back()), true);

} // namespace

Tier tier() {
    return chosen().load(std::memory_order_relaxed);
}

std::span<const Tier> runnableTiers() {
    return runnable();
}

void forceTier(Tier tier) {
    if (std::ranges::find(runnable(), tier) != runnable().end())
        chosen().store(tier, std::memory_order_relaxed);
}

const char* nameOf(Tier tier) {
    switch (tier) {
    case Tier::Plain:
        return "plain";
    case Tier::Sse2:
        return "SSE2";
    case Tier::Avx2:
        return "AVX2";
    }
    return "?";
}

} // namespace runtime
