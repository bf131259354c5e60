// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression calculator on a full expression field.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calc/check.h"
#include "calc/eval.h"

namespace {

// 255 characters with about 60 operators: sums, products, powers, factorials, groups.
std::string FullExpression() {
    const std::string unit = "(12.5*3-4/2)^2+7!/(3+1)-";  // 25 characters, 8 operators
    std::string e;
    while (e.size() + unit.size() < 250) e += unit;
    // Each unit ends in a minus, so this tail gives the last one its right operand. The loop stops
    // after ten units, 240 characters, and the tail makes 245.
    e += "1.5*2";
    return e;
}

// The string and the fault vector are made before the loop, so only the two calls are timed.
void BM_CheckAndEvaluate(benchmark::State& state) {
    const std::string e = FullExpression();
    state.SetLabel(std::to_string(e.size()) + " characters");
    std::vector<calc::Fault> faults;
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a call whose result is unused.
        benchmark::DoNotOptimize(calc::CheckSyntax(e, faults));
        benchmark::DoNotOptimize(calc::Evaluate(e, faults));
    }
}
BENCHMARK(BM_CheckAndEvaluate);

}  // namespace

namespace {
void BM_CheckOnly(benchmark::State& state) {
    const std::string e = FullExpression();
    std::vector<calc::Fault> faults;
    for (auto _ : state) benchmark::DoNotOptimize(calc::CheckSyntax(e, faults));
}
BENCHMARK(BM_CheckOnly);
// No CheckSyntax runs first here, so the first pass gets an empty fault vector.
void BM_EvaluateOnly(benchmark::State& state) {
    const std::string e = FullExpression();
    std::vector<calc::Fault> faults;
    for (auto _ : state) benchmark::DoNotOptimize(calc::Evaluate(e, faults));
}
BENCHMARK(BM_EvaluateOnly);
}  // namespace
