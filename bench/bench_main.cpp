// rill_bench: times every (workload, implementation) pair with Google Benchmark, at N = 1,000,000,
// after checking once that every implementation of a workload agrees with its hand loop.
#include "workloads.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio> // std::snprintf
#include <cstdlib>
#include <iostream>

namespace {

constexpr int size = 1000000;

// Aborts the run if any implementation disagrees with the hand loop of its workload.
void check_checksums(bench::inputs const (&in)[bench::workload_count + 1]) {
    for (int workload = 1; workload <= bench::workload_count; ++workload) {
        bench::kernel const* reference = nullptr;
        std::uint64_t expected = 0;
        for (bench::kernel const& k : bench::kernels()) {
            if (k.workload != workload)
                continue;
            std::uint64_t const sum = k.run(in[workload]);
            if (reference == nullptr) {
                reference = &k;
                expected = sum;
            } else if (sum != expected) {
                std::cerr << "checksum mismatch: " << k.name << " gives " << sum << ", "
                          << reference->name << " gives " << expected << "; not timing anything\n";
                std::exit(1);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    static bench::inputs in[bench::workload_count + 1];
    for (int workload = 1; workload <= bench::workload_count; ++workload)
        in[workload] = bench::make_inputs(workload, size);
    check_checksums(in);
#ifndef RILL_BENCH_HAVE_STD_VIEWS
    std::cerr << "std::views kernels not built: " RILL_BENCH_STD_VIEWS_MISSING "\n";
#endif
#ifndef RILL_BENCH_HAVE_RANGE_V3
    std::cerr << "range-v3 kernels not built: " RILL_BENCH_RANGE_V3_MISSING "\n";
#endif

    for (bench::kernel const& k : bench::kernels()) {
        // Formatted into a buffer: g++ 12 warns falsely (-Wrestrict) on std::string's + at -O3.
        char name[64];
        std::snprintf(name, sizeof name, "W%s/%s", k.label, k.implementation);
        bench::inputs const* input = &in[k.workload];
        benchmark::RegisterBenchmark(name, [&k, input](benchmark::State& state) {
            for (auto _ : state) {
                std::uint64_t sum = k.time(*input);
                benchmark::DoNotOptimize(sum);
            }
        })->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
