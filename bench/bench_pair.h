// Registration of a benchmark case and its reference: "<case>/orv/<n>" and
// "<case>/ref/<n>", at the same sizes, so that scripts/bench.sh can pair them.
#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

namespace orvbench {

inline void Pair(const std::string& name, void (*orv)(benchmark::State&), void (*ref)(benchmark::State&),
                 std::initializer_list<long> sizes = {1000, 10000, 100000}) {
    benchmark::internal::Benchmark* a = benchmark::RegisterBenchmark((name + "/orv").c_str(), orv);
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark((name + "/ref").c_str(), ref);
    for (long n : sizes) {
        a->Arg(n);
        b->Arg(n);
    }
    a->Unit(benchmark::kMicrosecond);
    b->Unit(benchmark::kMicrosecond);
}

// A fixed pseudo-random sequence (the same in every run).
struct Lcg {
    unsigned long long s = 88172645463325252ull;
    unsigned Next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>(s >> 33);
    }
};

} // namespace orvbench
