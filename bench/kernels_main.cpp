// rill_kernels: runs one kernel once, for instruction counting, or checks every kernel.
//
//   rill_kernels <kernel> <N>   build the kernel's inputs at size N, run it once, print its
//                               checksum and the peak heap it used beyond its inputs
//   rill_kernels --list         print every kernel built in: name, workload, implementation
//   rill_kernels --smoke        run every kernel at a few tiny sizes; exit 1 on a checksum mismatch
#include "workloads.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <malloc.h> // malloc_usable_size, to track the live heap without a size header
#include <new>
#include <string>

// --- heap accounting: every operator new and delete of the program goes through here ----------

namespace {

std::size_t live_bytes = 0;
std::size_t peak_bytes = 0;

void* allocate(std::size_t size) {
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr)
        throw std::bad_alloc();
    live_bytes += malloc_usable_size(p);
    if (live_bytes > peak_bytes)
        peak_bytes = live_bytes;
    return p;
}

void deallocate(void* p) noexcept {
    if (p == nullptr)
        return;
    live_bytes -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::nothrow_t const&) noexcept {
    try {
        return allocate(size);
    } catch (std::bad_alloc const&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::nothrow_t const&) noexcept {
    try {
        return allocate(size);
    } catch (std::bad_alloc const&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    deallocate(p);
}
void operator delete[](void* p) noexcept {
    deallocate(p);
}
void operator delete(void* p, std::size_t) noexcept {
    deallocate(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    deallocate(p);
}
void operator delete(void* p, std::nothrow_t const&) noexcept {
    deallocate(p);
}
void operator delete[](void* p, std::nothrow_t const&) noexcept {
    deallocate(p);
}

// --- the driver ---------------------------------------------------------------------------------

namespace {

bench::kernel const* find_kernel(char const* name) {
    for (bench::kernel const& k : bench::kernels()) {
        if (std::strcmp(k.name, name) == 0)
            return &k;
    }
    return nullptr;
}

std::size_t input_bytes(bench::inputs const& in) {
    std::size_t bytes = (in.values.size() + in.others.size()) * sizeof(int) + in.text.size();
    for (std::string const& line : in.lines)
        bytes += line.size();
    return bytes;
}

int run_one(bench::kernel const& k, int n) {
    bench::inputs const in = bench::make_inputs(k.workload, n);
    std::size_t const before = live_bytes;
    peak_bytes = live_bytes;
    std::uint64_t const sum = k.run(in);
    // The runner keeps workload 6's string until it has hashed it, so the peak includes it.
    std::cout << k.name << " n=" << n << " checksum=" << sum << " input_bytes=" << input_bytes(in)
              << " peak_heap_bytes=" << peak_bytes - before << '\n';
    return 0;
}

void list() {
    for (bench::kernel const& k : bench::kernels())
        std::cout << k.name << ' ' << k.workload << ' ' << k.implementation << '\n';
}

// Every implementation of a workload must agree with its hand loop, at sizes around the edges
// of each workload (take(N / 10) of nothing, last(1000) of fewer than 1000, ...).
int smoke() {
    static constexpr int sizes[] = {1, 2, 3, 10, 99, 999, 1000, 1001, 4321};
    int failures = 0;
    int checks = 0;
    for (int workload = 1; workload <= bench::workload_count; ++workload) {
        for (int const n : sizes) {
            bench::inputs const in = bench::make_inputs(workload, n);
            bool have_reference = false;
            std::uint64_t reference = 0;
            char const* reference_name = "";
            for (bench::kernel const& k : bench::kernels()) {
                if (k.workload != workload)
                    continue;
                std::uint64_t const sum = k.run(in);
                ++checks;
                if (!have_reference) {
                    have_reference = true;
                    reference = sum;
                    reference_name = k.name;
                } else if (sum != reference) {
                    ++failures;
                    std::cerr << "checksum mismatch: " << k.name << " gives " << sum << ", "
                              << reference_name << " gives " << reference << " (n=" << n << ")\n";
                }
            }
        }
    }
#ifndef RILL_BENCH_HAVE_STD_VIEWS
    std::cout << "std::views kernels not built: " RILL_BENCH_STD_VIEWS_MISSING "\n";
#endif
#ifndef RILL_BENCH_HAVE_RANGE_V3
    std::cout << "range-v3 kernels not built: " RILL_BENCH_RANGE_V3_MISSING "\n";
#endif
    if (failures != 0) {
        std::cerr << "smoke: " << failures << " of " << checks << " checksums disagree\n";
        return 1;
    }
    std::cout << "smoke: " << checks << " kernel runs, all checksums agree\n";
    return 0;
}

int usage() {
    std::cerr << "usage: rill_kernels <kernel> <N> | --list | --smoke\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--smoke") == 0)
        return smoke();
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        list();
        return 0;
    }
    if (argc != 3)
        return usage();
    bench::kernel const* k = find_kernel(argv[1]);
    if (k == nullptr) {
        std::cerr << "unknown kernel " << argv[1] << " (rill_kernels --list names them)\n";
        return 2;
    }
    char* end = nullptr;
    long const n = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || n < 0 || n > 1000000000)
        return usage();
    return run_one(*k, static_cast<int>(n));
}
