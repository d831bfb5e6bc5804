// Pooled heaps against glibc malloc/free: n live elements of 32, 64 and 128
// bytes, allocated and then freed in allocation order (FIFO) or in a random order.
#include "bench_pair.h"

#include "orvanta/support/pooled_heap.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Slot i uses kSizes[i % 3] in both benchmarks, so the pooled side and the malloc side get the
// same mix of sizes.
const UINT kSizes[3] = {32, 64, 128};

// Returns slot indices, not pointers: the identity order for FIFO, or a shuffled permutation in
// which each slot still appears exactly once, so no block is freed twice or left behind.
std::vector<size_t> Order(size_t n, bool random) {
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) {
        order[i] = i;
    }
    if (random) {
        orvbench::Lcg rng;
        // Fisher-Yates from the top: slot i - 1 swaps with one of slots 0 to i - 1. Stopping at i
        // > 1 keeps the modulus above zero and leaves n of 0 or 1 untouched.
        for (size_t i = n; i > 1; --i) {
            std::swap(order[i - 1], order[rng.Next() % i]);
        }
    }
    return order;
}

template <bool kRandom> void PoolHeap(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    INamedHeap* heaps[3];
    for (int k = 0; k < 3; ++k) {
        heaps[k] = CreateNamedHeap("BENCH", 0, 1, 128, kSizes[k], 0, TRUE, nullptr);
    }
    const std::vector<size_t> order = Order(n, kRandom);
    std::vector<void*> live(n);
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) {
            live[i] = heaps[i % 3]->Alloc();
        }
        benchmark::DoNotOptimize(live.data());
        for (size_t i : order) {
            // Here i is the slot number, so i % 3 finds the heap the block came from whatever the
            // free order; slot 4 goes back to heaps[1], the 64-byte one.
            heaps[i % 3]->Free(live[i]);
        }
    }
    for (INamedHeap* h : heaps) {
        DestroyNamedHeap(h);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}

template <bool kRandom> void Malloc(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    const std::vector<size_t> order = Order(n, kRandom);
    std::vector<void*> live(n);
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) {
            live[i] = malloc(kSizes[i % 3]);
        }
        // Lets the pointers escape; otherwise the compiler may drop malloc/free pairs whose memory
        // is unused.
        benchmark::DoNotOptimize(live.data());
        for (size_t i : order) {
            free(live[i]);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}

const int kRegistered = [] {
    orvbench::Pair("heap.fifo", PoolHeap<false>, Malloc<false>);
    orvbench::Pair("heap.random", PoolHeap<true>, Malloc<true>);
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
