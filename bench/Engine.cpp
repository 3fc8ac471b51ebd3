/*
 * Times reading a variable and running an action text, each in an engine with nothing added and in
 * one with 10,000 further names. If the two figures of a pair drift apart, the cost of a lookup
 * has come to depend on the number of names.
 */
#include "game/core/Engine.h"

#include "bench/Bench.h"
#include "tests/support/HeadlessApp.h"

namespace bench {
namespace {

/// Each figure is for this many operations.
constexpr int BATCH = 10'000;

/// An engine with a crowd of further variables and action names, on which no figure should depend.
struct CrowdedEngine : test::HeadlessApp {
    explicit CrowdedEngine(int crowd) {
        engine.state.init(engine.actions, "bench");
        for (int i = 0; i < crowd; ++i) {
            const std::string name = fmt::format("name{}", i);
            engine.state.set(name, name);
            engine.actions.registerAction(name, [] {}).detach();
        }
    }

    // Built from the scope and services of the base class, which exist before any member does.
    game::Engine engine{scope, services, {.document = "<difGame/>"}};
};

void readVariable(benchmark::State& state, int crowd) {
    const CrowdedEngine game(crowd);
    // A round is 10,000 reads, so a figure of 2 ms means 200 ns for one.
    for ([[maybe_unused]] auto iteration : state)
        for (int i = 0; i < BATCH; ++i)
            benchmark::DoNotOptimize(game.engine.state.is("disableSceneTransitions", "true"));
}

void dispatch(benchmark::State& state, int crowd) {
    CrowdedEngine game(crowd);
    for ([[maybe_unused]] auto iteration : state)
        for (int i = 0; i < BATCH; ++i)
            game.engine.actions.doAction("setVar,score,{hintPower}");
}

BENCHMARK_CAPTURE(readVariable, few, 0)->Name("Engine/readVariable");
BENCHMARK_CAPTURE(readVariable, many, 10'000)->Name("Engine/readVariableInACrowd");
BENCHMARK_CAPTURE(dispatch, few, 0)->Name("Engine/dispatch");
BENCHMARK_CAPTURE(dispatch, many, 10'000)->Name("Engine/dispatchInACrowd");

} // namespace
} // namespace bench
