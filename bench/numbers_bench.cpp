// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number toolkit: factorisation texts, real-number texts, positional notation.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "numbers/arith.h"
#include "numbers/notation.h"
#include "support/factor_oracle.h"
#include "util/errors.h"
#include "util/text.h"

namespace {

const std::vector<std::int32_t>& RandomNumbers() {
    static const std::vector<std::int32_t> numbers = [] {
        std::mt19937 rng(12345);
        std::uniform_int_distribution<std::int32_t> any(2, 2147483647);
        std::vector<std::int32_t> v(100000);
        for (auto& n : v) n = any(rng);
        return v;
    }();
    return numbers;
}

void BM_FactorText(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(numbers::FactorText(n));
}
BENCHMARK(BM_FactorText)->Arg(2147483647)->Arg(2147483629)->Arg(2147483646);

// Mean time per number over 100,000 random numbers in [2, 2^31-1].
void BM_FactorTextRandom(benchmark::State& state) {
    const auto& numbers = RandomNumbers();
    for (auto _ : state)
        for (std::int32_t n : numbers) benchmark::DoNotOptimize(numbers::FactorText(n));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}
BENCHMARK(BM_FactorTextRandom)->Unit(benchmark::kMillisecond);

void BM_FactorTextPlainPrime(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(testing_support::FactorTextPlain(2147483647));
}
BENCHMARK(BM_FactorTextPlainPrime);

void BM_FloatText(benchmark::State& state) {
    const double values[] = {numbers::Factorial(18), 1.0 / 3.0, 120.0, 1e-5};
    for (auto _ : state)
        for (double v : values) benchmark::DoNotOptimize(util::FloatText(v, '.'));
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_FloatText);

void BM_ToBase(benchmark::State& state) {
    for (auto _ : state)
        for (int b : {16, 2, 8, 3}) benchmark::DoNotOptimize(numbers::ToBase(2147483647, static_cast<std::uint8_t>(b)));
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_ToBase);

void BM_FromBase(benchmark::State& state) {
    const std::string binary(31, '1');
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers::FromBase(2, binary));
        benchmark::DoNotOptimize(numbers::FromBase(16, "7FFFFFFF"));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_FromBase);

// x^n whose step-by-step product stops changing (or, for a negative x, repeats every two steps)
// long before the last of its n steps; the label is the result, or the fault it ends in.
void BM_IntPowerStuck(benchmark::State& state, std::int32_t n, double x) {
    std::string outcome;
    for (auto _ : state) {
        try {
            const double v = numbers::IntPower(n, x);
            benchmark::DoNotOptimize(v);
            outcome = util::FloatText(v, '.');
        } catch (const util::FloatError& e) {
            outcome = e.what();
        }
    }
    state.SetLabel(outcome);
}
// Names: p for the point, m for a minus sign.
BENCHMARK_CAPTURE(BM_IntPowerStuck, 0p7_1777777777, 1777777777, 0.7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IntPowerStuck, m0p7_1777777777, 1777777777, -0.7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IntPowerStuck, 0p999_2147483647, 2147483647, 0.999)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IntPowerStuck, p777777777777777_m1777777777, -1777777777, .777777777777777)
    ->Unit(benchmark::kMicrosecond);

// A power whose product keeps changing to the end: every one of its n steps is taken.
void BM_IntPowerChanging(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(numbers::IntPower(20000000, 1.0000001));
    state.SetItemsProcessed(state.iterations() * 20000000);
}
BENCHMARK(BM_IntPowerChanging)->Unit(benchmark::kMillisecond);

}  // namespace
