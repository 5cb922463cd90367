// rill_parallel: std::reduce(std::execution::par, ...) over rill's random-access iterators, on 1,
// 2, 4 and 8 threads, beside the sequential walk of the same view, at N = 10^8. libstdc++ runs
// the parallel algorithms on TBB; where CMake found none, every benchmark says so and skips.
//
// libstdc++'s parallel backend splits a range only where std::iterator_traits says
// random_access_iterator_tag, which rill's iterators say only where *it is a reference (the older
// rules promise real references). So the same sum of f(1) to f(N) is timed two ways: std::reduce
// over range(1, N) | transform(f), whose iterators compute their elements, and
// std::transform_reduce with f over a vector of 1 to N seen through reverse, whose iterators hand
// out references.
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/sum.hpp>
#include <rill/transform.hpp>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional> // std::plus
#include <vector>

#if defined(RILL_BENCH_HAVE_TBB)
#include <execution> // std::execution::par
#include <numeric>   // std::reduce, std::transform_reduce
#include <tbb/global_control.h>
#endif

namespace {

constexpr long long size = 100'000'000;

/// The element function: a few dozen instructions of arithmetic, so that the sum is bound by
/// computing rather than by memory.
long long f(long long x) {
    std::uint64_t h = static_cast<std::uint64_t>(x);
    for (int round = 0; round != 4; ++round)
        h = (h ^ (h >> 29)) * 0xbf58476d1ce4e5b9ULL;
    return static_cast<long long>(h >> 40);
}

auto computed() {
    return range(1LL, size) | transform(f);
}

/// The numbers 1 to N that the referring view reads, made once.
std::vector<int> const& stored() {
    static std::vector<int> const values = [] {
        std::vector<int> v(static_cast<std::size_t>(size));
        for (std::size_t i = 0; i != v.size(); ++i)
            v[i] = static_cast<int>(i + 1);
        return v;
    }();
    return values;
}

void sequential_computed(benchmark::State& state) {
    auto const view = computed();
    for (auto _ : state)
        benchmark::DoNotOptimize(view | sum<long long>());
}

void sequential_referred(benchmark::State& state) {
    auto const view = stored() | reverse | transform(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(view | sum<long long>());
}

#if defined(RILL_BENCH_HAVE_TBB)
void parallel_computed(benchmark::State& state) {
    tbb::global_control const threads(tbb::global_control::max_allowed_parallelism,
                                      static_cast<std::size_t>(state.range(0)));
    auto const view = computed();
    for (auto _ : state)
        benchmark::DoNotOptimize(std::reduce(std::execution::par, view.begin(), view.end(), 0LL));
}
void parallel_referred(benchmark::State& state) {
    tbb::global_control const threads(tbb::global_control::max_allowed_parallelism,
                                      static_cast<std::size_t>(state.range(0)));
    auto const view = stored() | reverse;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::transform_reduce(std::execution::par, view.begin(),
                                                       view.end(), 0LL, std::plus<>(), f));
}
#else
void parallel_computed(benchmark::State& state) {
    for (auto _ : state)
        break;
    state.SkipWithError("no parallel backend: TBB was not found (Debian: apt-get install "
                        "libtbb-dev), so std::execution::par is not timed");
}
void parallel_referred(benchmark::State& state) {
    parallel_computed(state);
}
#endif

} // namespace

BENCHMARK(sequential_computed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(parallel_computed)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(sequential_referred)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(parallel_referred)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
