// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/working.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "learn/school/writing.h"
#include "numbers/arith.h"
#include "numbers/notation.h"

namespace learn {

// Works out the steps of school arithmetic as rows to show, not just results: prime ladders,
// reasons for divisibility, trial divisions, divisors, base changes, Euclid's algorithm and exact
// factorials. FactorLadder repeats each prime by its exponent, so 12 gives (12, 2), (6, 2), (3,
// 3), and the last quotient, 1, gets no row. ReasonOf takes one such row and picks the rule that
// explains it, which ReasonText then puts into Spanish. PrimeExponents supplies the table that
// SimultaneousLadder counts down. BigNatural carries the products of ExactFactorial past 64 bits.
// The free functions keep no state between calls.
std::vector<LadderRow> FactorLadder(std::int32_t n) {
    std::vector<LadderRow> rows;
    std::int32_t dividend = n;
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) {
        for (int k = 0; k < f.exponent; ++k) {
            rows.push_back({dividend, f.prime});
            dividend /= f.prime;
        }
    }
    return rows;
}

namespace {

// The decimal digits of n (>= 0), the most significant first.
std::vector<int> DecimalDigits(std::int32_t n) {
    std::vector<int> digits;
    for (const char c : std::to_string(n)) digits.push_back(c - '0');
    return digits;
}

// ⌊√v⌋ for v >= 0, exactly.
std::int64_t IntegerRoot(std::int64_t v) {
    // The square root in floating point may round to either side of the true root, so the two
    // loops then move r until r² <= v < (r + 1)² holds in integers.
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

std::string SumText(const std::vector<int>& digits) {
    std::string out;
    // The separator goes in before each digit but the first: 5 and 7 give "5 + 7", a lone 5 gives
    // "5".
    for (const int d : digits) out += (out.empty() ? "" : " + ") + std::to_string(d);
    return out;
}

// A group of digits in a difference: in brackets when it adds more than one.
std::string GroupText(const std::vector<int>& digits) {
    std::string out = SumText(digits);
    if (digits.size() > 1) {
        out.insert(0, 1, '(');
        out += ')';
    }
    return out;
}

int Sum(const std::vector<int>& digits) {
    int total = 0;
    for (const int d : digits) total += d;
    return total;
}

}  // namespace

// Picks the rule by the divisor, the prime case first because a row with n == p is the last of a
// ladder. Single digits skip the digit sum, which would only repeat the number: 9 by 3 falls
// through to the exact division.
DivisibilityReason ReasonOf(const LadderRow& row) {
    const std::int32_t n = row.dividend, p = row.divisor;
    if (n < 2 || p < 2 || n % p != 0)
        throw std::invalid_argument("ReasonOf: the divisor must divide the dividend, both 2 or more");
    // Starts as an exact division with the quotient as value. The branches below replace value
    // where their rule needs another number: a root, a digit sum or a difference. The two
    // last-digit rules leave the quotient there.
    DivisibilityReason r{DivisibilityReason::Rule::ExactDivision, n, p, {}, {}, n / p};
    const std::vector<int> digits = DecimalDigits(n);
    if (n == p) {
        r.rule = DivisibilityReason::Rule::IsPrime;
        // The bound of the primes that had to be tried: for 101 it is 10, as 10² <= 101 < 11².
        r.value = IntegerRoot(n);
    } else if (p == 2) {
        r.rule = DivisibilityReason::Rule::LastDigitEven;
    } else if (p == 5) {
        r.rule = DivisibilityReason::Rule::LastDigitFiveOrZero;
    } else if (p == 3 && digits.size() >= 2) {
        r.rule = DivisibilityReason::Rule::DigitSum;
        r.digits = digits;
        r.value = Sum(digits);
    } else if (p == 11 && digits.size() >= 2 && digits.size() <= 6) {
        // The digits in the places of the units, hundreds, ... and those in the places between.
        std::vector<int> odd, even;
        // The parity is counted from the right, so the units digit lands in odd whatever the
        // length. For 6281, odd gets 2 and 1, even gets 6 and 8.
        for (std::size_t i = 0; i < digits.size(); ++i)
            ((digits.size() - i) % 2 == 1 ? odd : even).push_back(digits[i]);
        // Keeps the difference from being negative: 6281 has 3 against 14, so the groups change
        // places and the text reads (6 + 8) − (2 + 1) = 11.
        if (Sum(odd) < Sum(even)) std::swap(odd, even);
        r.rule = DivisibilityReason::Rule::AlternateSums;
        r.digits = odd;
        r.others = even;
        r.value = Sum(odd) - Sum(even);
    }
    return r;
}

// Reads value according to the rule ReasonOf set, so a reason built by hand must keep the same
// pairing of rule, digits and value.
std::string ReasonText(const DivisibilityReason& r) {
    const char last = std::to_string(r.dividend).back();
    switch (r.rule) {
    case DivisibilityReason::Rule::LastDigitEven: return std::string("termina en ") + last + ", cifra par";
    case DivisibilityReason::Rule::LastDigitFiveOrZero: return std::string("termina en ") + last;
    case DivisibilityReason::Rule::DigitSum: return SumText(r.digits) + " = " + NumberText(r.value) + ", múltiplo de 3";
    case DivisibilityReason::Rule::AlternateSums:
        return GroupText(r.digits) + " \u2212 " + GroupText(r.others) + " = " + NumberText(r.value) +
               ", múltiplo de 11";
    case DivisibilityReason::Rule::ExactDivision:
        return NumberText(r.dividend) + " : " + NumberText(r.prime) + " = " + NumberText(r.value) + ", exacta";
    case DivisibilityReason::Rule::IsPrime:
        // Primes below 100 are known from the table of primes; a larger one says why.
        return r.dividend < 100 ? std::string("es primo")
                                : "es primo: ningún primo hasta " + NumberText(r.value) + " lo divide";
    }
    return {};
}

// Lists the primes a pupil tries, in order, up to and including the first that divides n. For 35
// that is 2, 3, 5 with divisor 5; for 29 it is 2, 3, 5 with divisor still 0, because 7² is past
// 29.
TrialDivision TrialDivisions(std::int32_t n) {
    if (n < 2) throw std::invalid_argument("TrialDivisions: n must be 2 or more");
    // The root of 100n is ten times the root of n, so this holds √n in tenths, cut off: 30 gives
    // ⌊√3000⌋ = 54, that is 5.4. The factor is widened first, since 100n can pass 32 bits.
    TrialDivision t{n, IntegerRoot(100 * static_cast<std::int64_t>(n)), {}, 0};
    for (const std::uint32_t p : numbers::SmallPrimes()) {
        // The square is taken in 64 bits for the same reason. A number without a divisor up to its
        // root has none beyond it but itself.
        if (static_cast<std::int64_t>(p) * p > n) break;
        t.primes.push_back(static_cast<std::int32_t>(p));
        if (n % static_cast<std::int32_t>(p) == 0) {
            t.divisor = static_cast<std::int32_t>(p);
            break;
        }
    }
    return t;
}

std::vector<std::int32_t> Divisors(std::int32_t n) {
    if (n < 1) throw std::invalid_argument("Divisors: n must be 1 or more");
    std::vector<std::int32_t> divisors{1};
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) {
        // Only the divisors found before this prime are multiplied. Without the fixed count the
        // loop would also run over its own additions and give repeats. For 12, {1} grows to {1, 2,
        // 4} and then by 3, 6, 12.
        const std::size_t before = divisors.size();
        std::int32_t power = 1;
        for (int k = 1; k <= f.exponent; ++k) {
            power *= f.prime;
            for (std::size_t i = 0; i < before; ++i) divisors.push_back(divisors[i] * power);
        }
    }
    std::sort(divisors.begin(), divisors.end());
    return divisors;
}

std::int64_t DivisorCount(std::int32_t n) {
    if (n < 1) throw std::invalid_argument("DivisorCount: n must be 1 or more");
    std::int64_t count = 1;
    // A divisor takes each prime from 0 times up to its exponent, which gives exponent + 1
    // choices: 12 = 2² · 3 has 3 · 2 = 6. For 1 the product stays 1.
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) count *= f.exponent + 1;
    return count;
}

std::vector<DivisionRow> BaseDivisions(std::int32_t n, int base) {
    if (n < 0) throw std::invalid_argument("BaseDivisions: the number must not be negative");
    if (base < 2 || base > 16) throw std::invalid_argument("BaseDivisions: the base must be from 2 to 16");
    std::vector<DivisionRow> rows;
    std::int32_t dividend = n;
    // The body runs before the test so that 0 still gives one row, with remainder 0. The digits in
    // the base are the remainders from the last row up: 6 in base 2 leaves 0, 1, 1 and reads 110.
    do {
        rows.push_back({dividend, dividend / base, dividend % base});
        dividend /= base;
    } while (dividend > 0);
    return rows;
}

std::vector<BitGroup> BitGroups(std::int32_t n, int bits) {
    if (n < 0) throw std::invalid_argument("BitGroups: the number must not be negative");
    if (bits < 1 || bits > 4) throw std::invalid_argument("BitGroups: from 1 to 4 bits a group");
    std::string binary = numbers::ToBase(n, 2);
    const std::size_t width = static_cast<std::size_t>(bits);
    // Zeros are added on the left, where they leave the value alone, until the length is a
    // multiple of the group: 101101 in threes needs none, 1101 becomes 001101.
    if (binary.size() % width != 0) binary.insert(0, width - binary.size() % width, '0');
    std::vector<BitGroup> groups;
    for (std::size_t at = 0; at < binary.size(); at += width) {
        const std::string part = binary.substr(at, width);
        // A group has at most 4 bits, so its value is at most 15 and fits one digit character.
        groups.push_back({part, numbers::DigitChar(numbers::FromBase(2, part))});
    }
    return groups;
}

std::vector<EuclidRow> EuclidSteps(std::int32_t a, std::int32_t b) {
    if (a < 0 || b < 0) throw std::invalid_argument("EuclidSteps: the numbers must not be negative");
    std::vector<EuclidRow> rows;
    // The last nonzero remainder, the gcd, ends as the divisor of the last row. If a < b the first
    // row merely swaps them: 12 and 18 give 12 = 18 · 0 + 12. With b = 0 there are no rows.
    while (b != 0) {
        rows.push_back({a, b, a / b, a % b});
        const std::int32_t r = a % b;
        a = b;
        b = r;
    }
    return rows;
}

// Works in two passes, because the columns are known only once the primes of all the numbers are
// gathered, sorted and made unique. A row stays at 0 for primes its number lacks, and 1 has only
// zeros.
ExponentTable PrimeExponents(const std::vector<std::int32_t>& numbers) {
    ExponentTable table;
    std::vector<std::vector<numbers::PrimePower>> factors;
    for (std::int32_t n : numbers) {
        if (n < 1) throw std::invalid_argument("PrimeExponents: the numbers must be 1 or more");
        factors.push_back(numbers::PrimeFactors(n));
        for (const numbers::PrimePower& f : factors.back()) table.primes.push_back(f.prime);
    }
    std::sort(table.primes.begin(), table.primes.end());
    table.primes.erase(std::unique(table.primes.begin(), table.primes.end()), table.primes.end());
    for (const auto& number : factors) {
        std::vector<int> row(table.primes.size(), 0);
        for (const numbers::PrimePower& f : number) {
            // The search needs the sorted list, and always finds the prime because it was gathered
            // from these same factors.
            const auto at = std::lower_bound(table.primes.begin(), table.primes.end(), f.prime);
            row[static_cast<std::size_t>(at - table.primes.begin())] = f.exponent;
        }
        table.exponents.push_back(std::move(row));
    }
    return table;
}

std::vector<SimultaneousRow> SimultaneousLadder(const std::vector<std::int32_t>& numbers) {
    const ExponentTable table = PrimeExponents(numbers);
    std::vector<SimultaneousRow> rows;
    std::vector<std::int32_t> values = numbers;
    std::vector<std::vector<int>> left = table.exponents;  // what each number still holds of each prime
    for (std::size_t i = 0; i < table.primes.size(); ++i) {
        const std::int32_t p = table.primes[i];
        // Stays on one prime until no number holds it. For 12 and 18 the rows divide by 2, 2, 3,
        // 3; the first of each pair divides both. Those marked all multiply to the gcd, 6, and the
        // whole column to the lcm, 36.
        for (;;) {
            bool any = false, all = true;
            for (const auto& row : left) {
                any = any || row[i] > 0;
                all = all && row[i] > 0;
            }
            if (!any) break;
            // The row records the values before they are divided, so the closing line of 1s is not
            // among the rows.
            rows.push_back({values, p, all});
            for (std::size_t k = 0; k < values.size(); ++k)
                if (left[k][i] > 0) {
                    values[k] /= p;
                    --left[k][i];
                }
        }
    }
    return rows;
}

namespace {
constexpr std::uint64_t kLimb = 1000000000;  // nine decimal digits
}  // namespace

// Limbs are kept least significant first. The loop stores at least one, so 0 is a single zero limb
// and limbs_.back() is valid everywhere below.
BigNatural::BigNatural(std::uint64_t value) {
    do {
        limbs_.push_back(static_cast<std::uint32_t>(value % kLimb));
        value /= kLimb;
    } while (value > 0);
}

void BigNatural::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        // A limb is below 10⁹ and the factor below 2³², so the product with its carry fits 64
        // bits.
        const std::uint64_t v = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(v % kLimb);
        carry = v / kLimb;
    }
    // The carry can itself pass 10⁹, and then it needs more than one new limb.
    while (carry > 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry % kLimb));
        carry /= kLimb;
    }
    while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();  // a product by 0
}

// Long division in place from the top limb: the number becomes its quotient and the remainder is
// returned.
std::uint32_t BigNatural::DivideBy(std::uint32_t divisor) {
    if (divisor == 0) throw std::invalid_argument("BigNatural: division by 0");
    std::uint64_t rest = 0;
    for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
        // The remainder is below the divisor, so this fits 64 bits and the quotient written back
        // stays below 10⁹.
        const std::uint64_t v = rest * kLimb + *it;
        *it = static_cast<std::uint32_t>(v / divisor);
        rest = v % divisor;
    }
    while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
    return static_cast<std::uint32_t>(rest);
}

std::uint32_t BigNatural::Remainder(std::uint32_t divisor) const {
    // DivideBy overwrites the number it works on, so the division is done on a copy.
    BigNatural copy = *this;
    return copy.DivideBy(divisor);
}

std::string BigNatural::Digits() const {
    std::string digits = std::to_string(limbs_.back());
    for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
        const std::string part = std::to_string(*it);
        // Limbs after the top one lose their leading zeros as text and get them back here: limbs 1
        // and 5 mean 1000000005, not 15.
        digits.append(9 - part.size(), '0');
        digits += part;
    }
    return digits;
}

std::string ExactFactorial(int n) {
    if (n < 0 || n > 1000) throw std::invalid_argument("ExactFactorial: n must be from 0 to 1000");
    BigNatural product(1);
    for (int k = 2; k <= n; ++k) product.MultiplyBy(static_cast<std::uint32_t>(k));
    return product.Digits();
}

std::vector<int> TrailingZeroTerms(int n) {
    std::vector<int> terms;
    // Each term counts the multiples of one power of 5 up to n, and their sum is the number of
    // zeros ending n!: 100 gives 20 and 4, so 24. The wide type keeps power from overflowing for a
    // large n.
    for (long long power = 5; n / power > 0; power *= 5) terms.push_back(static_cast<int>(n / power));
    return terms;
}

}  // namespace learn
