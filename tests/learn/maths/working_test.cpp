// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>

#include "learn/maths/tree.h"
#include "learn/procedure.h"
#include "learn/working.h"
#include "numbers/arith.h"
#include "numbers/notation.h"

namespace {

using learn::DivisionRow;
using learn::EuclidRow;
using learn::LadderRow;

// Checks the step-by-step workings of school arithmetic (division ladders, base changes, Euclid's
// algorithm, reasons for divisibility, trial divisions, factor trees) in two ways: a few inputs
// against rows worked out by hand, and many pseudo-random ones against properties the rows must
// have. The result the rows lead to is compared with the direct functions in numbers, such as Gcd,
// Lcm and ToBase, or rebuilt here in wider integers. The tests share no state, and the random ones
// seed their own generators with constants. Their loops use ASSERT, so a test ends at its first
// bad row instead of reading on from it.
TEST(Working, HandWorkedCasesFromSchool) {
    // A row is {dividend, smallest prime divisor} and the quotient becomes the next dividend: 360
    // : 2 = 180, 180 : 2 = 90, and so on to 5 : 5 = 1. The closing 1 gets no row.
    EXPECT_EQ(learn::FactorLadder(360),
              (std::vector<LadderRow>{{360, 2}, {180, 2}, {90, 2}, {45, 3}, {15, 3}, {5, 5}}));
    EXPECT_EQ(learn::FactorLadder(17), (std::vector<LadderRow>{{17, 17}}));
    EXPECT_TRUE(learn::FactorLadder(1).empty());
    EXPECT_TRUE(learn::FactorLadder(0).empty());
    // Rows are {dividend, quotient, remainder}: 25 = 8·3 + 1, 8 = 2·3 + 2, 2 = 0·3 + 2. The
    // quotient 0 ends the list, and the remainders 1, 2, 2 read upwards give 221.
    EXPECT_EQ(learn::BaseDivisions(25, 3), (std::vector<DivisionRow>{{25, 8, 1}, {8, 2, 2}, {2, 0, 2}}));
    EXPECT_EQ(numbers::ToBase(25, 3), "221") << "the remainders read from the last";
    // Zero still produces one row, which is what lets the random test call rows.back() for any n.
    EXPECT_EQ(learn::BaseDivisions(0, 2), (std::vector<DivisionRow>{{0, 0, 0}}));
    EXPECT_EQ(learn::BaseDivisions(255, 16), (std::vector<DivisionRow>{{255, 15, 15}, {15, 0, 15}}));
    // Rows are {a, b, q, r} with a = q·b + r; b and r move on as the next a and b. The remainder 0
    // ends the steps, and the b of that row, 18, is the gcd.
    EXPECT_EQ(learn::EuclidSteps(252, 198),
              (std::vector<EuclidRow>{{252, 198, 1, 54}, {198, 54, 3, 36}, {54, 36, 1, 18}, {36, 18, 2, 0}}));
    // With b = 0 there is nothing to divide by, so the result is empty and back() must not be
    // called on it.
    EXPECT_TRUE(learn::EuclidSteps(7, 0).empty());
    const learn::ExponentTable t = learn::PrimeExponents({12, 18, 25});
    EXPECT_EQ(t.primes, (std::vector<std::int32_t>{2, 3, 5}));
    // One row per number and one column per prime of t.primes: 12 = 2²·3 gives {2, 1, 0} and 25 =
    // 5² gives {0, 0, 2}. Primes absent from a number keep their column with a 0, so that rows
    // line up.
    EXPECT_EQ(t.exponents, (std::vector<std::vector<int>>{{2, 1, 0}, {1, 2, 0}, {0, 0, 2}}));
    EXPECT_EQ(learn::ExactFactorial(0), "1");
    EXPECT_EQ(learn::ExactFactorial(25), "15511210043330985984000000");
    const std::string big = learn::ExactFactorial(1000);
    EXPECT_EQ(big.size(), 2568u);
    // The index of the last nonzero digit, plus one, is the length without the final zeros; the
    // rest of the size is their count.
    EXPECT_EQ(big.size() - big.find_last_not_of('0') - 1, 249u) << "trailing zeros";
    // The terms are 1000 divided by 5, 25, 125 and 625, rounded down. They add up to 200 + 40 + 8
    // + 1 = 249, the zeros counted just above.
    EXPECT_EQ(learn::TrailingZeroTerms(1000), (std::vector<int>{200, 40, 8, 1}));
}

// Pins the edges of the accepted ranges together with the test above: base 16 and 1000! work
// there, while base 17, base 1 and 1001! throw here.
TEST(Working, BadArgumentsAreRefusedNotCrashed) {
    EXPECT_THROW(learn::BaseDivisions(-1, 2), std::invalid_argument);
    EXPECT_THROW(learn::BaseDivisions(5, 1), std::invalid_argument);
    EXPECT_THROW(learn::BaseDivisions(5, 17), std::invalid_argument);
    EXPECT_THROW(learn::EuclidSteps(-4, 2), std::invalid_argument);
    EXPECT_THROW(learn::PrimeExponents({4, 0}), std::invalid_argument);
    EXPECT_THROW(learn::ExactFactorial(1001), std::invalid_argument);
    EXPECT_THROW(learn::ExactFactorial(-1), std::invalid_argument);
}

// Every step of the working holds, for many random inputs.
TEST(Working, EveryStepHoldsForRandomNumbers) {
    // The constant seed repeats the same numbers on each run with a given standard library; the
    // distributions may map them differently in another one.
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<std::int32_t> any(0, 2147483647);
    std::uniform_int_distribution<int> small(1, 5000);
    for (int i = 0; i < 3000; ++i) {
        // Odd rounds draw from the whole 32-bit range, 0 included, and even rounds from 1 to 5000,
        // where numbers with many small factors are frequent.
        const std::int32_t n = i % 2 ? any(rng) : small(rng);
        std::int64_t product = 1;
        for (const LadderRow& r : learn::FactorLadder(n)) {
            ASSERT_EQ(r.dividend % r.divisor, 0) << n;
            // A ladder of a single row means the divisor is prime, as for 17 above.
            ASSERT_EQ(learn::FactorLadder(r.divisor).size(), 1u) << r.divisor << " is prime";
            product *= r.divisor;
        }
        // The ladders of 0 and 1 are empty and leave the product at 1, which would be wrong for 0.
        if (n >= 2) {
            ASSERT_EQ(product, n);
        }
        // Runs through the bases 2 to 16, the whole range BaseDivisions accepts.
        const int base = 2 + i % 15;
        const auto rows = learn::BaseDivisions(n, base);
        ASSERT_EQ(rows.back().quotient, 0);
        for (const DivisionRow& r : rows)
            ASSERT_EQ(static_cast<std::int64_t>(r.quotient) * base + r.remainder, r.dividend);
        // m lies between 1 and 15000. It must not be 0, because EuclidSteps would then return no
        // rows and steps.back() below would be undefined.
        const std::int32_t m = small(rng) * (i % 3 + 1);
        const auto steps = learn::EuclidSteps(n, m);
        for (const EuclidRow& r : steps) {
            ASSERT_EQ(static_cast<std::int64_t>(r.q) * r.b + r.r, r.a);
            // The identity a = q·b + r alone would also hold for a wrong quotient with a remainder
            // of b or more; this bound makes the division the Euclidean one.
            ASSERT_TRUE(r.r >= 0 && r.r < r.b);
        }
        ASSERT_EQ(steps.back().r, 0);
        ASSERT_EQ(steps.back().b, numbers::Gcd(n, m));
        // A drawn 0 is raised to 1, since PrimeExponents throws on 0.
        const std::vector<std::int32_t> three = {std::max(n, 1), m, small(rng)};
        const learn::ExponentTable t = learn::PrimeExponents(three);
        // The gcd takes the smallest exponent of a prime and the lcm the largest. For 12, 18 and
        // 25 the column of 2 holds 2, 1, 0, so it adds nothing to the gcd and 2² to the lcm. The
        // lcm stays under 2³¹·15000·5000, about 1.6·10¹⁷, which fits in 64 bits.
        std::int64_t gcd = 1, lcm = 1;
        for (std::size_t p = 0; p < t.primes.size(); ++p) {
            // 99 is above any exponent a 32-bit number can have (30 at most, for 2³⁰), so the
            // first row replaces it.
            int least = 99, most = 0;
            for (const auto& row : t.exponents) {
                least = std::min(least, row[p]);
                most = std::max(most, row[p]);
            }
            for (int k = 0; k < least; ++k) gcd *= t.primes[p];
            for (int k = 0; k < most; ++k) lcm *= t.primes[p];
        }
        const std::int32_t g01 = numbers::Gcd(three[0], three[1]);
        ASSERT_EQ(gcd, numbers::Gcd(g01, three[2]));
        const std::int64_t l01 = numbers::Lcm(three[0], three[1]);
        // The partial lcm is passed on as a 32-bit argument. When it does not fit, the comparison
        // is skipped, as the cast would change the number.
        if (l01 <= 2147483647) {
            ASSERT_EQ(lcm, numbers::Lcm(static_cast<std::int32_t>(l01), three[2]));
        }
    }
}

// The number a text shows, its digits grouped with spaces or not: "46 340" -> 46340.
std::int64_t NumberIn(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c != ' ') digits += c;
    // stoll stops at the first character it can't use and reports how many it read; comparing that
    // with the length rejects text such as "46a". This is an EXPECT because ASSERT needs a
    // function returning void.
    std::size_t used = 0;
    const std::int64_t v = std::stoll(digits, &used);
    EXPECT_EQ(used, digits.size()) << "not a number: " << text;
    return v;
}

// Picks out single digits in reading order and skips signs, blanks and the bytes of UTF-8 symbols.
// A total such as 18 would come out as 1 and 8, so callers cut the text before the equals sign.
std::vector<int> DigitsIn(const std::string& sum) {
    std::vector<int> digits;
    for (const char c : sum)
        if (c >= '0' && c <= '9') digits.push_back(c - '0');
    return digits;
}

// Every reason printed beside the ladder is true, read back from its words: the digit sum shown
// is the digit sum of the dividend and a multiple of 3, the alternate sums take the digits of
// alternate places, the exact division is exact, a prime is prime.
TEST(Working, EveryReasonPrintedIsTrue) {
    using Rule = learn::DivisibilityReason::Rule;
    std::mt19937 rng(19);
    std::uniform_int_distribution<std::int32_t> any(2, 2147483647);
    std::uniform_int_distribution<std::int32_t> small(2, 2000000);
    // Fixed numbers that reach particular rules whatever the draws give: 121, 209 and 1331 are
    // multiples of 11 without smaller primes, 2147483647 is prime, and 1073741824 is 2³⁰.
    std::vector<std::int32_t> ns = {360, 121, 209, 1331, 9, 2147483647, 2147483646, 1073741824, 99999999};
    for (int i = 0; i < 4000; ++i) ns.push_back(i % 2 ? any(rng) : small(rng));
    // Collects the rules met, because a case below that was not reached would otherwise pass
    // unnoticed.
    std::set<Rule> seen;
    for (const std::int32_t n : ns) {
        for (const LadderRow& row : learn::FactorLadder(n)) {
            const learn::DivisibilityReason r = learn::ReasonOf(row);
            const std::string text = learn::ReasonText(r);
            const std::string digits = std::to_string(row.dividend);
            const int last = digits.back() - '0';
            seen.insert(r.rule);
            ASSERT_EQ(row.dividend % row.divisor, 0);
            switch (r.rule) {
            case Rule::LastDigitEven:
                ASSERT_EQ(row.divisor, 2);
                ASSERT_EQ(last % 2, 0);
                ASSERT_EQ(text, "termina en " + std::to_string(last) + ", cifra par");
                break;
            case Rule::LastDigitFiveOrZero:
                ASSERT_EQ(row.divisor, 5);
                ASSERT_TRUE(last == 0 || last == 5);
                ASSERT_EQ(text, "termina en " + std::to_string(last));
                break;
            case Rule::DigitSum: {
                ASSERT_EQ(row.divisor, 3);
                const std::size_t equals = text.find(" = "), comma = text.find(", múltiplo de 3");
                ASSERT_NE(comma, std::string::npos) << text;
                ASSERT_EQ(DigitsIn(text.substr(0, equals)), DigitsIn(digits)) << text;
                // " = " is three characters long, so the total starts at equals + 3. In "4 + 5 =
                // 9, múltiplo de 3" equals is 5 and comma is 9, which cuts one character at 8:
                // "9".
                const std::int64_t sum = NumberIn(text.substr(equals + 3, comma - equals - 3));
                int expected = 0;
                for (const char c : digits) expected += c - '0';
                ASSERT_EQ(sum, expected) << text;
                ASSERT_EQ(sum % 3, 0) << text;
                break;
            }
            case Rule::AlternateSums: {
                ASSERT_EQ(row.divisor, 11);
                // The sign searched for is the typographic minus, U+2212, and not the ASCII
                // hyphen.
                const std::size_t minus = text.find(" \u2212 "), equals = text.find(" = "),
                                  comma = text.find(", múltiplo de 11");
                ASSERT_NE(comma, std::string::npos) << text;
                const std::vector<int> first = DigitsIn(text.substr(0, minus));
                const std::vector<int> second = DigitsIn(text.substr(minus, equals - minus));
                std::vector<int> odd, even;  // places from the units
                // The place counted from the units is size - k, so the last digit is in place 1,
                // an odd one. For 209 the odd places hold 2 and 9 and the even place 0, both lists
                // in reading order.
                for (std::size_t k = 0; k < digits.size(); ++k)
                    ((digits.size() - k) % 2 ? odd : even).push_back(digits[k] - '0');
                // Either sum may come first, since the difference is written without going below
                // zero. In 9020 the even places give 9 + 2 = 11 and the odd ones 0, so the even
                // sum has to lead.
                ASSERT_TRUE((first == odd && second == even) || (first == even && second == odd)) << text;
                const std::int64_t difference = NumberIn(text.substr(equals + 3, comma - equals - 3));
                int a = 0, b = 0;
                for (const int d : first) a += d;
                for (const int d : second) b += d;
                ASSERT_EQ(difference, a - b) << text;
                ASSERT_GE(difference, 0) << text;
                ASSERT_EQ(difference % 11, 0) << text;
                break;
            }
            case Rule::ExactDivision: {
                // In "49 : 7 = 7, exacta" colon is 2, equals 6 and comma 10, and the three cuts
                // give 49, 7 and 7. NumberIn removes the blanks that group longer numbers.
                const std::size_t colon = text.find(" : "), equals = text.find(" = "), comma = text.find(", exacta");
                ASSERT_NE(comma, std::string::npos) << text;
                const std::int64_t dividend = NumberIn(text.substr(0, colon));
                const std::int64_t divisor = NumberIn(text.substr(colon + 3, equals - colon - 3));
                const std::int64_t quotient = NumberIn(text.substr(equals + 3, comma - equals - 3));
                ASSERT_EQ(dividend, row.dividend) << text;
                ASSERT_EQ(divisor, row.divisor) << text;
                ASSERT_EQ(quotient * divisor, dividend) << text;
                break;
            }
            case Rule::IsPrime: {
                ASSERT_EQ(row.dividend, row.divisor);
                ASSERT_TRUE(numbers::IsPrime(row.dividend));
                if (row.dividend < 100) {
                    ASSERT_EQ(text, "es primo");
                } else {
                    const std::string lead = "es primo: ningún primo hasta ";
                    ASSERT_EQ(text.substr(0, lead.size()), lead) << text;
                    // What remains between the lead and the final " lo divide", which is 10 bytes
                    // long, is the root. The lead's size is in bytes too, so its accented letters
                    // do not shift the cut.
                    const std::int64_t root = NumberIn(text.substr(lead.size(), text.size() - lead.size() - 10));
                    ASSERT_EQ(text.substr(text.size() - 10), " lo divide") << text;
                    // The root must be the whole part of the square root: 10 for 101, as 100 <=
                    // 101 < 121. For 2147483647 it is 46340, and the square of 46341 needs the
                    // 64-bit type.
                    ASSERT_TRUE(root * root <= row.dividend && (root + 1) * (root + 1) > row.dividend) << text;
                }
                break;
            }
            }
        }
    }
    EXPECT_EQ(seen.size(), 6u) << "every kind of reason met";
}

TEST(Working, TrialDivisionsStopAtTheSquareRootOrTheFirstDivisor) {
    std::mt19937 rng(97);
    std::uniform_int_distribution<std::int32_t> any(2, 2147483647);
    const std::vector<std::uint32_t>& primes = numbers::SmallPrimes();
    std::vector<std::int32_t> ns = {2, 3, 4, 97, 121, 2147483647, 2147483646, 2147117569 /* 46 337² */};
    for (int i = 0; i < 2000; ++i) ns.push_back(any(rng));
    for (const std::int32_t n : ns) {
        const learn::TrialDivision t = learn::TrialDivisions(n);
        const std::int64_t tenths = t.root_tenths;
        // root_tenths is the square root in tenths, rounded down. For 97 it is 98 (9.8), since 98²
        // = 9604 <= 9700 < 99² = 9801.
        ASSERT_TRUE(tenths * tenths <= 100LL * n && (tenths + 1) * (tenths + 1) > 100LL * n) << n;
        for (std::size_t k = 0; k < t.primes.size(); ++k) {
            ASSERT_EQ(static_cast<std::uint32_t>(t.primes[k]), primes[k]) << "the primes in order, none left out";
            ASSERT_LE(static_cast<std::int64_t>(t.primes[k]) * t.primes[k], n);
            // Primes before the last must leave a remainder; the last is exempt because it may be
            // the divisor that ended the search.
            if (k + 1 < t.primes.size()) {
                ASSERT_NE(n % t.primes[k], 0) << n;
            }
        }
        // A divisor of 0 stands for "none found". For 121 the primes tried are 2, 3, 5, 7 and 11,
        // and the divisor is 11.
        if (t.divisor != 0) {
            ASSERT_EQ(t.divisor, t.primes.back());
            ASSERT_EQ(n % t.divisor, 0);
            ASSERT_FALSE(numbers::IsPrime(n));
        } else {
            ASSERT_TRUE(numbers::IsPrime(n)) << n;
            // Every prime up to the root was tried (past the table's last, 46 337, any square is too big).
            if (t.primes.size() < primes.size()) {
                // The first prime left untried must have a square above n: for 97 that is 11, with
                // 121. The product is taken in 64 bits because it can pass the 32-bit range.
                const std::uint64_t next = primes[t.primes.size()];
                ASSERT_GT(next * next, static_cast<std::uint64_t>(n));
            }
        }
    }
    EXPECT_EQ(learn::TrialDivisions(2147483647).primes.size(), 4792u);
    EXPECT_EQ(learn::TrialDivisions(97).primes, (std::vector<std::int32_t>{2, 3, 5, 7}));
    EXPECT_THROW(learn::TrialDivisions(1), std::invalid_argument);
}

TEST(Working, DivisorsBitGroupsAndTheSimultaneousLadder) {
    EXPECT_EQ(learn::Divisors(36), (std::vector<std::int32_t>{1, 2, 3, 4, 6, 9, 12, 18, 36}));
    EXPECT_EQ(learn::Divisors(1), (std::vector<std::int32_t>{1}));
    // 735134400 = 2⁶·3³·5²·7·11·13·17, so the count is 7·4·3·2·2·2·2 = 1344.
    EXPECT_EQ(learn::DivisorCount(735134400), 1344);
    EXPECT_THROW(learn::Divisors(0), std::invalid_argument);
    // 360 is 101101000 in binary. Groups are cut from the right and the first one is filled with
    // zeros on the left: 101 101 000 reads 550 in base 8, 0001 0110 1000 reads 168 in base 16.
    EXPECT_EQ(learn::BitGroups(360, 3), (std::vector<learn::BitGroup>{{"101", '5'}, {"101", '5'}, {"000", '0'}}));
    EXPECT_EQ(learn::BitGroups(360, 4), (std::vector<learn::BitGroup>{{"0001", '1'}, {"0110", '6'}, {"1000", '8'}}));
    // A row holds the values before dividing, the prime, and whether it divides all of them.
    // Values it does not divide pass down unchanged. The common primes give the gcd, 2·3 = 6, and
    // the whole column the lcm, 2·2·3·3·5 = 180.
    EXPECT_EQ(learn::SimultaneousLadder({12, 18, 30}), (std::vector<learn::SimultaneousRow>{{{12, 18, 30}, 2, true},
                                                                                            {{6, 9, 15}, 2, false},
                                                                                            {{3, 9, 15}, 3, true},
                                                                                            {{1, 3, 5}, 3, false},
                                                                                            {{1, 1, 5}, 5, false}}));
    std::mt19937 rng(30);
    std::uniform_int_distribution<std::int32_t> any(1, 2147483647);
    std::uniform_int_distribution<std::int32_t> small(1, 5000);
    for (int i = 0; i < 1500; ++i) {
        const std::int32_t n = i % 3 ? small(rng) : any(rng);
        const std::vector<std::int32_t> d = learn::Divisors(n);
        ASSERT_EQ(static_cast<std::int64_t>(d.size()), learn::DivisorCount(n)) << n;
        // Sorted and with no equal neighbours means strictly increasing, so a square's root, such
        // as 6 for 36, is listed once.
        ASSERT_TRUE(std::is_sorted(d.begin(), d.end()) && std::adjacent_find(d.begin(), d.end()) == d.end());
        for (const std::int32_t v : d) ASSERT_EQ(n % v, 0) << n << " " << v;
        for (const int bits : {3, 4}) {
            std::string all, digits;
            for (const learn::BitGroup& g : learn::BitGroups(n, bits)) {
                ASSERT_EQ(g.bits.size(), static_cast<std::size_t>(bits));
                all += g.bits;
                digits += g.digit;
            }
            // Drops the padding of the first group before comparing. n is at least 1, so there is
            // a '1' to find.
            ASSERT_EQ(all.substr(all.find('1')), numbers::ToBase(n, 2));
            ASSERT_EQ(digits.substr(digits.find_first_not_of('0')), numbers::ToBase(n, bits == 3 ? 8 : 16));
        }
        // A few numbers at once: the common primes make the gcd, all of them the lcm.
        std::vector<std::int32_t> some{small(rng), small(rng) * 2};
        if (i % 2) some.push_back(small(rng) * 6);
        std::int64_t gcd = 1, lcm = 1;
        // A second copy of the numbers on which the ladder is replayed; it must match the values
        // of the next row before that row's prime is applied.
        std::vector<std::int32_t> values = some;
        for (const learn::SimultaneousRow& r : learn::SimultaneousLadder(some)) {
            ASSERT_EQ(r.values, values);
            bool all_divided = true, any_divided = false;
            for (std::int32_t& v : values) {
                const bool divides = v % r.prime == 0;
                all_divided = all_divided && divides;
                any_divided = any_divided || divides;
                if (divides) v /= r.prime;
            }
            // A prime that divided none of the values would leave them as they were and still be
            // multiplied into the lcm.
            ASSERT_TRUE(any_divided);
            ASSERT_EQ(r.common, all_divided);
            if (r.common) gcd *= r.prime;
            lcm *= r.prime;
        }
        for (const std::int32_t v : values) ASSERT_EQ(v, 1);
        ASSERT_EQ(gcd, numbers::GcdOf(some));
        ASSERT_EQ(lcm, numbers::LcmOf(some).value());
    }
}

// Exact products beyond 64 bits, against the compiler's 128-bit integers.
TEST(Working, BigNaturalCarriesProductsExactly) {
    // The 128-bit type is an extension of GCC and Clang, and __extension__ keeps pedantic warnings
    // quiet about it.
    __extension__ typedef unsigned __int128 Wide;
    const auto digits = [](Wide v) {
        std::string out;
        // The body runs once before the test, so 0 gives "0" and not an empty text.
        do {
            out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
            v /= 10;
        } while (v > 0);
        return out;
    };
    std::mt19937 rng(128);
    std::uniform_int_distribution<std::uint32_t> factor(1, 2147483647);
    for (int i = 0; i < 500; ++i) {
        learn::BigNatural big(1);
        Wide wide = 1;
        for (int k = 0; k < 3; ++k) {
            // The shift varies the factors from 31 bits down to 12 or fewer. It can leave 0, which
            // is replaced by 1 on both sides. Three factors stay under 2⁹³, inside the 128 bits of
            // the reference.
            const std::uint32_t f = factor(rng) >> (i % 20);
            big.MultiplyBy(f == 0 ? 1 : f);
            wide *= f == 0 ? 1 : f;
        }
        ASSERT_EQ(big.Digits(), digits(wide));
        const std::uint32_t d = factor(rng);
        ASSERT_EQ(big.Remainder(d), static_cast<std::uint32_t>(wide % d));
        // DivideBy returns the remainder and leaves the quotient in big, so Remainder, which must
        // not change big, is checked first.
        ASSERT_EQ(big.DivideBy(d), static_cast<std::uint32_t>(wide % d));
        ASSERT_EQ(big.Digits(), digits(wide / d));
    }
    learn::BigNatural zero(12);
    zero.MultiplyBy(0);
    EXPECT_TRUE(zero.IsZero());
    EXPECT_EQ(zero.Digits(), "0");
    EXPECT_EQ(learn::BigNatural(1000000000).Digits(), "1000000000");
    EXPECT_THROW(zero.DivideBy(0), std::invalid_argument);
}

// The tree is a flat vector with the root in front; left and right are indices into it, and a
// prime is a leaf whose left is -1. For 360 the root splits into 2 and 180.
TEST(FactorTree, SplitsIntoTheSmallestPrimeAndTheCofactor) {
    const std::vector<learn::TreeNode> tree = learn::FactorTree(360);
    ASSERT_EQ(tree.front().value, 360);
    int primes = 0;
    for (const learn::TreeNode& node : tree) {
        if (node.prime) {
            ++primes;
            EXPECT_EQ(node.left, -1);
            continue;
        }
        const auto& small = tree[static_cast<std::size_t>(node.left)];
        const auto& rest = tree[static_cast<std::size_t>(node.right)];
        EXPECT_EQ(small.value * rest.value, node.value);
        EXPECT_EQ(small.value, numbers::PrimeFactors(node.value).front().prime);
        EXPECT_EQ(small.row, node.row + 1);
        EXPECT_LT(small.column, rest.column);
    }
    EXPECT_EQ(primes, 6) << "2, 2, 2, 3, 3, 5";
    EXPECT_TRUE(learn::FactorTree(1).empty());
    EXPECT_EQ(learn::FactorTree(13).size(), 1u);
}

}  // namespace
