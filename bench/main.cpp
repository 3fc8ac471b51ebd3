/*
 * Runs the benchmarks that the other sources have registered, prints the usual report and then a
 * table of ratios. The reporter collects the times as runs come in, and can divide by the
 * reference only at the end, since it may run after others.
 */
#include "bench/Bench.h"

#include <fmt/core.h>

#include <map>
#include <ostream>

namespace {

/// Ends the usual report with each benchmark's processor time as a multiple of the reference's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed = failed || run.error_occurred;
            // Means, medians and other aggregates are not runs of their own, and a failed run has
            // no usable time.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // Of several repetitions the fastest counts: other work only ever adds time.
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            // The first run of a name inserts its time and later ones find it: 5 ms followed by 4
            // ms leaves 4 ms.
            double& best = times.try_emplace(run.run_name.function_name, seconds).first->second;
            best = std::min(best, seconds);
        }
    }

    void Finalize() override {
        const auto reference = times.find(bench::REFERENCE);
        // A filter on the command line may have left the reference out, and then there is nothing
        // to divide by.
        if (reference == times.end())
            return;
        GetOutputStream() << '\n';
        // With a reference of 2 ms, a benchmark of 3 ms is printed as 1.500 R.
        for (const auto& [name, seconds] : times)
            GetOutputStream() << fmt::format("{:<40}{:8.3f} R\n", name,
                                             seconds / reference->second);
    }

    bool failed = false;

private:
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A benchmark that skips itself with an error, as stillMenu can, makes the whole program fail.
    return reporter.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
