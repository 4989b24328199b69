/*
 * Collects the time of each finished benchmark by name while the library reports it, then sets
 * pairs of those times against each other. PrintRatios reads nothing but the map that ReportRuns
 * fills, so it has to be called after the benchmarks have run.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::Bench
{

// Keeps each run's time per iteration and prints the ratios after the console report.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            // Mean, median and other aggregate rows of repeated runs stay out; a later run under
            // the same name replaces the earlier time.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
            {
                _microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        std::printf("\nRatios in this run (ours / Bullet's, target in brackets):\n");
        Ratio("full tick, 32 runners", "BM_OurTick/32", "BM_BulletTick/32", 0.5);
        Ratio("match tick, 4 runners", "BM_OurTick/4", "BM_BulletTick/4", 0.5);
        Ratio("moves alone, 32 runners", "BM_OurMoves/32", "BM_BulletMoves/32", 0.4);
        if (auto idle = _microseconds.find("BM_OurIdleStep"); idle != _microseconds.end())
        {
            std::printf("  %-26s %8.2f us        [under 20 us]\n", "step where nothing moved", idle->second);
        }
    }

private:
    void Ratio(const char* what, const std::string& ours, const std::string& theirs, double target) const
    {
        auto a = _microseconds.find(ours);
        auto b = _microseconds.find(theirs);
        // A filtered run may lack one half of a pair; its line is then dropped, and a zero time
        // never becomes a divisor.
        if (a == _microseconds.end() || b == _microseconds.end() || b->second <= 0.0)
        {
            return;
        }
        std::printf("  %-26s %8.3f  (%.1f / %.1f us)  [at most %.1f]\n", what, a->second / b->second,
                    a->second, b->second, target);
    }

    std::map<std::string, double> _microseconds;
};

} // namespace Vantrel::Bench
