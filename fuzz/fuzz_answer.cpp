// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a pupil's answer to every kind of exercise: to fixed hard ones of each kind and to
// one drawn from the input (its kind, seed, level and range taken from a hash of it). A verdict each
// time, never a crash or a hang: a right one has no hint, a wrong one its hint and its message,
// and an answer that decides nothing is never right.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "learn/exercises.h"
#include "learn/practice.h"

namespace {

void Expect(const learn::Verdict& v) {
    if (v.correct != (v.hint == learn::Hint::None) || v.message.empty()) __builtin_trap();
    if (!learn::Decides(v) && v.correct) __builtin_trap();
}

std::uint64_t Hash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

learn::Exercise Fixed(learn::Kind kind, std::vector<std::int32_t> numbers, int base = 10, std::string digits = {},
                      bool from_base = false, int story = 0) {
    learn::Exercise e;
    e.kind = kind;
    e.numbers = std::move(numbers);
    e.base = base;
    e.digits = std::move(digits);
    e.from_base = from_base;
    e.story = story;
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    using learn::Kind;
    static const learn::Exercise fixed[] = {
        Fixed(Kind::Factorise, {360}),
        Fixed(Kind::Factorise, {2147483647}),
        Fixed(Kind::Factorise, {2147395600}),  // 46340²
        Fixed(Kind::Gcd, {63, 42}),
        Fixed(Kind::Lcm, {12, 18, 25}),
        Fixed(Kind::Lcm, {65536, 32768}),
        Fixed(Kind::ToBase, {2147483647}, 16, "7FFFFFFF"),
        Fixed(Kind::FromBase, {2147483647}, 16, "7FFFFFFF"),
        Fixed(Kind::IsPrime, {2147483647}),
        Fixed(Kind::IsPrime, {91}),
        Fixed(Kind::Divisors, {2095133040}),  // 1600 divisors
        Fixed(Kind::Divisors, {1}),
        Fixed(Kind::Problem, {12, 18}, 10, {}, false, 0),
        Fixed(Kind::Problem, {12, 18, 30}, 10, {}, false, 4),
        Fixed(Kind::Binary, {49}, 2, "110001", true),
        Fixed(Kind::Binary, {0}, 2, "0", false),
        Fixed(Kind::IntegerOrder, {3, -3, 0, -8}),
        Fixed(Kind::IntegerOrder, {-8, -3}),
        Fixed(Kind::IntegerProblem, {10, 30}, 10, {}, false, 5),
        Fixed(Kind::IntegerProblem, {2, 5}, 10, {}, false, 1),
    };
    static const char* const operations[] = {"-9 - 24 : 6 + (-10)", "8 - (-3 + 5)", "-3^2 + (-2)^3 * |-4| : op(2)",
                                             "{-2 * [3 - (4 - 6)^2]} : 2"};
    for (const char* operation : operations) Expect(learn::CheckCombined(operation, answer));
    for (const learn::Exercise& e : fixed) Expect(e.Check(answer));
    // Exercises of every kind drawn from the input.
    const std::uint64_t h = Hash(answer);
    learn::Plan plan;
    plan.level = static_cast<int>(h % 4);
    auto low = static_cast<std::int32_t>((h >> 8) % 3 == 0 ? (h >> 16) % 2147483648u : (h >> 16) % 1000);
    if ((h >> 12) % 4 == 0) low = -low;  // the integer kinds take ranges below 0
    plan.range = {low, static_cast<std::int32_t>(low + (h >> 48) % 5000)};
    plan.group = static_cast<int>((h >> 4) % 4);
    learn::Draws draws(h);
    const learn::Kind kind = learn::Kinds()[(h >> 32) % learn::Kinds().size()].kind;
    if (learn::Unfit(kind, plan).empty()) Expect(learn::Draw(kind, plan, draws).Check(answer));
    return 0;
}
