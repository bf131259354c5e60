// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a pupil's answer must stay well under a millisecond, answers of 20 000 characters
// included; drawing exercises and making sheets must stay quick for any range, one large prime
// included.
#include <benchmark/benchmark.h>

#include <string>

#include "learn/exercises.h"

namespace {

using learn::Kind;

learn::Exercise Make(Kind kind, std::vector<std::int32_t> numbers, int base = 10, std::string digits = {}) {
    learn::Exercise e;
    e.kind = kind;
    e.numbers = std::move(numbers);
    e.base = base;
    e.digits = std::move(digits);
    return e;
}

struct Case {
    learn::Exercise exercise;
    std::string answer;
};

std::string Repeated(const std::string& part, std::size_t length) {
    std::string out;
    while (out.size() < length) out += part;
    return out.substr(0, length);
}

// An answer of each kind as pupils write them, right or wrong.
const std::vector<Case>& Typical() {
    static const std::vector<Case> cases = {
        {Make(Kind::Factorise, {360}), "360 = 2^3.3^2.5"},
        {Make(Kind::Factorise, {2147483646}), "2·3²·7·11·31·151·331"},
        {Make(Kind::Gcd, {12, 18}), "m.c.d.(12, 18) = 6"},
        {Make(Kind::Lcm, {12, 18}), "2147483664"},
        {Make(Kind::ToBase, {49}, 2), "(110001)\u2082"},
        {Make(Kind::FromBase, {2147483647}, 16, "7FFFFFFF"), "2.147.483.647"},
        {Make(Kind::IsPrime, {2147483647}), "no, 7"},
        {Make(Kind::Divisors, {2095133040}), "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"},
        {Make(Kind::Problem, {12, 18}), "36 minutos"},
    };
    return cases;
}

// Answers of 20 000 characters, each of the shape its reader reads furthest.
const std::vector<Case>& Long() {
    static const std::vector<Case> cases = {
        {Make(Kind::Factorise, {1024}), Repeated("2\u00B7", 20000)},
        {Make(Kind::Factorise, {360}), Repeated("2^3.", 20000)},
        {Make(Kind::Gcd, {12, 18}), Repeated("9", 20000)},
        {Make(Kind::Lcm, {12, 18}), "m.c.m.(" + Repeated("12, ", 19990) + "18) = 36"},
        {Make(Kind::ToBase, {7}, 2), Repeated("1", 20000)},
        {Make(Kind::IsPrime, {91}), "no, " + Repeated("7 y ", 19996)},
        {Make(Kind::Divisors, {2095133040}), Repeated("1, ", 20000)},
        {Make(Kind::Problem, {12, 18}), "36 " + Repeated("minutos", 19997)},
        {Make(Kind::Factorise, {360}), Repeated("x", 20000)},
    };
    return cases;
}

void BM_CheckTypicalAnswer(benchmark::State& state) {
    const Case& c = Typical()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(c.exercise.Check(c.answer));
    state.SetLabel(learn::KindName(c.exercise.kind));
}
BENCHMARK(BM_CheckTypicalAnswer)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

void BM_CheckAnswerOf20000Characters(benchmark::State& state) {
    const Case& c = Long()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(c.exercise.Check(c.answer));
    state.SetLabel(learn::KindName(c.exercise.kind));
}
BENCHMARK(BM_CheckAnswerOf20000Characters)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// A draw of each kind in a range of one large prime, the hardest for a draw.
void BM_DrawInOneLargePrime(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const learn::Plan plan{0, {2147483647, 2147483647}, 0};
    learn::Draws draws(1);
    const bool fit = learn::Unfit(kind, plan).empty();
    for (auto _ : state) {
        if (fit)
            benchmark::DoNotOptimize(learn::Draw(kind, plan, draws));
        else
            benchmark::DoNotOptimize(learn::Unfit(kind, plan));
    }
    state.SetLabel(learn::KindName(kind));
}
BENCHMARK(BM_DrawInOneLargePrime)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// The sheet dialog with "Desde" = "Hasta" = 2147483647 and 100 exercises of every kind.
void BM_SheetOfOneLargePrime(benchmark::State& state) {
    learn::SheetRequest r;
    for (const learn::KindInfo& k : learn::Kinds()) r.kinds.push_back(k.kind);
    r.count = 100;
    r.range = {2147483647, 2147483647};
    for (auto _ : state) benchmark::DoNotOptimize(learn::MakeSheets(r));
}
BENCHMARK(BM_SheetOfOneLargePrime)->Unit(benchmark::kMillisecond);

// Two versions of 40 exercises in the top 768 numbers of the range: groups of three consecutive
// multiples there have an m.c.m. past 64 bits, which ends the search at once.
void BM_SheetInTheTopNumbers(benchmark::State& state) {
    learn::SheetRequest r;
    for (const learn::KindInfo& k : learn::Kinds()) r.kinds.push_back(k.kind);
    r.count = 40;
    r.versions = 2;
    r.range = {2147482880, 2147483647};
    for (auto _ : state) benchmark::DoNotOptimize(learn::MakeSheets(r));
}
BENCHMARK(BM_SheetInTheTopNumbers)->Unit(benchmark::kMillisecond);

// Six versions of 25 exercises of every kind, at each level.
void BM_SixVersionsOf25(benchmark::State& state) {
    learn::SheetRequest r;
    for (const learn::KindInfo& k : learn::Kinds()) r.kinds.push_back(k.kind);
    r.count = 25;
    r.versions = 6;
    r.level = static_cast<int>(state.range(0));
    r.range = {2, 100};
    for (auto _ : state) benchmark::DoNotOptimize(learn::MakeSheets(r));
}
BENCHMARK(BM_SixVersionsOf25)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
