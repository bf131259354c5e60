// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a pupil's answer: the answer is read as school writes it (learn/school/reading.h),
// held against the working, and the first mistake found decides the hint (learn/wording/hints.h).
#include <algorithm>
#include <set>
#include <stdexcept>

#include "learn/maths/factors.h"
#include "learn/practice.h"
#include "learn/school/reading.h"
#include "learn/wording/hints.h"
#include "numbers/arith.h"
#include "numbers/notation.h"

namespace learn {

namespace {

using reading::Value;

std::int64_t V(const Value& v) { return static_cast<std::int64_t>(v.v); }

void Validate(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() < 2) throw std::invalid_argument("at least two numbers");
    for (std::int32_t n : numbers)
        if (n < 0) throw std::invalid_argument("numbers must not be negative");
}

// The same numbers, in any order.
bool SameNumbers(const std::vector<Value>& named, const std::vector<std::int32_t>& numbers) {
    if (named.size() != numbers.size()) return false;
    std::multiset<std::int64_t> a, b(numbers.begin(), numbers.end());
    for (const Value& v : named) a.insert(v.big ? -1 : V(v));
    return a == b;
}

// A value held against the m.c.d. (`gcd`) or the m.c.m. of the numbers.
Verdict CheckGroupValue(const std::vector<std::int32_t>& numbers, bool gcd, std::int64_t value) {
    const std::int64_t g = numbers::GcdOf(numbers);
    const std::optional<std::int64_t> lcm = numbers::LcmInRange(numbers);
    if (gcd ? value == g : value == lcm) return hints::Right();
    if (gcd ? value == lcm : value == g) return hints::GaveTheOther(gcd);
    if (gcd) {
        for (std::int32_t x : numbers)
            if (value == 0 || x % value != 0) return hints::NotCommonDivisor(value, x);
        return hints::NotGreatest();
    }
    if (value == 0) return hints::ZeroAsLcm();
    for (std::int32_t x : numbers)
        if (x == 0 || value % x != 0) return hints::NotCommonMultiple(value, x);
    return hints::NotLeast();
}

// An m.c.d. or an m.c.m., asked as a sum (`which` empty) or as a word problem.
Verdict CheckGroup(const std::vector<std::int32_t>& numbers, bool gcd, const std::string& which,
                   std::string_view answer) {
    Validate(numbers);
    const bool problem = !which.empty();
    const reading::Reading<reading::Number> read = reading::ReadNumber(answer, {true, problem, false});
    if (!read.value) return hints::Stopped(read.stop);
    const reading::Number& n = *read.value;
    if (n.name == (gcd ? reading::Name::Lcm : reading::Name::Gcd))
        return problem ? hints::WhichOne(which) : hints::OtherName(gcd);
    if (n.of && !SameNumbers(*n.of, numbers)) return hints::OtherNumbers(numbers, problem);
    if (n.value.big) return hints::TooBig(false);
    const Verdict v = CheckGroupValue(numbers, gcd, V(n.value));
    return problem && (v.hint == Hint::GaveLcm || v.hint == Hint::GaveGcd) ? hints::WhichOne(which) : v;
}

// A factorisation's product held against n: 1s and powers 0 first, then its value, then its
// factors.
Verdict CheckProduct(std::int32_t n, const reading::Product& product) {
    if (const std::optional<reading::Power>& p = product.zero_power)
        return hints::ZeroPower(p->base.big || p->base.v < 2 ? std::nullopt : std::optional<std::int64_t>(V(p->base)));
    if (product.one) return hints::OneWritten();
    if (product.value.big) return hints::TooBig(true);
    const std::int64_t v = V(product.value);
    if (v == n) {
        for (const reading::Power& p : product.powers)
            if (!numbers::IsPrime(static_cast<std::int32_t>(p.base.v))) return hints::NotPrime(V(p.base));
        return hints::Right();
    }
    if (v > 0 && n % v == 0) return hints::MissingFactor(static_cast<std::int32_t>(n / v));
    return hints::WrongProduct(v, n);
}

std::string WithoutLeadingZeros(const std::string& s) {
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}

// "1515" for "FF": the digits above 9 written as numbers. The first such digit, or -1.
int LetterWrittenAsNumber(const std::string& expected, const std::string& given) {
    std::string spelt;
    int first = -1;
    for (char ch : expected) {
        const int d = numbers::DigitValue(static_cast<unsigned char>(ch));
        if (d > 9 && first < 0) first = d;
        spelt += std::to_string(d);
    }
    return first >= 0 && WithoutLeadingZeros(given) == spelt ? first : -1;
}

// A "no" with a factorisation of n that shows a divisor other than 1 and n.
Verdict CheckNotPrimeBy(std::int32_t n, const reading::Factorisation& f) {
    if (!f.left || !f.left->Is(n)) return hints::OtherNumber(n, std::nullopt);
    if (f.product.value.big) return hints::TooBig(true);
    if (!f.product.value.Is(n)) return hints::WrongProduct(V(f.product.value), n);
    for (const reading::Power& p : f.product.powers)
        if (!p.base.big && p.base.v > 1 && !p.base.Is(n)) return hints::Right();
    return hints::TrivialDivisor(n);
}

}  // namespace

bool Decides(const Verdict& verdict) {
    return verdict.hint != Hint::Unreadable && verdict.hint != Hint::Empty && verdict.hint != Hint::NeedYesNo &&
           verdict.hint != Hint::NeedDivisor;
}

Verdict CheckFactorisation(std::int32_t n, std::string_view answer) {
    if (n < 2) throw std::invalid_argument("CheckFactorisation: n must be 2 or more");
    const reading::Reading<reading::Factorisation> read = reading::ReadFactorisation(answer);
    if (!read.value) return hints::Stopped(read.stop);
    const reading::Factorisation& f = *read.value;
    if (f.left && !f.left->Is(n))
        return hints::OtherNumber(n, f.left->big ? std::nullopt : std::optional<std::int64_t>(V(*f.left)));
    return CheckProduct(n, f.product);
}

Verdict CheckGcd(const std::vector<std::int32_t>& numbers, std::string_view answer) {
    return CheckGroup(numbers, true, {}, answer);
}

Verdict CheckLcm(const std::vector<std::int32_t>& numbers, std::string_view answer) {
    return CheckGroup(numbers, false, {}, answer);
}

Verdict CheckProblem(const std::vector<std::int32_t>& numbers, bool gcd, const std::string& which,
                     std::string_view answer) {
    if (which.empty()) throw std::invalid_argument("CheckProblem: the hint of which one it asks for");
    return CheckGroup(numbers, gcd, which, answer);
}

Verdict CheckToBase(std::int32_t n, int base, std::string_view answer) {
    if (n < 0 || base < 2 || base > 16) throw std::invalid_argument("CheckToBase: n >= 0 and base 2..16");
    const reading::Reading<reading::Digits> read = reading::ReadDigits(answer, base);
    if (!read.value) return hints::Stopped(read.stop);
    const reading::Digits& digits = *read.value;
    if (digits.subscript && !digits.subscript->Is(base))
        return hints::OtherSubscript(
            base, digits.subscript->big ? std::nullopt : std::optional<std::int64_t>(V(*digits.subscript)));
    if (digits.value.Is(n)) return hints::Right();
    const std::string expected = numbers::ToBase(n, static_cast<std::uint8_t>(base));
    if (const int d = LetterWrittenAsNumber(expected, digits.text); d >= 0) return hints::LetterDigit(base, d);
    const std::string reversed(digits.text.rbegin(), digits.text.rend());
    if (WithoutLeadingZeros(reversed) == expected) return hints::RemaindersDownwards();
    if (digits.value.big) return hints::TooBig(false);
    return hints::WrongValue(V(digits.value), n);
}

Verdict CheckFromBase(std::string_view digits, int base, std::string_view answer) {
    if (base < 2 || base > 16) throw std::invalid_argument("CheckFromBase: base 2..16");
    const std::string given(digits);
    if (given.empty() || given.size() > 64 || !numbers::DigitsValid(given, static_cast<std::uint16_t>(base)))
        throw std::invalid_argument("CheckFromBase: the digits must be upper-case digits of the base");
    const std::int32_t expected = numbers::FromBase(static_cast<std::uint8_t>(base), given);
    const reading::Reading<reading::Digits> read = reading::ReadDigits(answer, 10);
    if (!read.value) return hints::Stopped(read.stop);
    const reading::Digits& d = *read.value;
    if (d.subscript && !d.subscript->Is(10)) return hints::NotInBaseTen();
    const Value& v = d.value;
    if (v.Is(expected)) return hints::Right();
    const std::string backwards(given.rbegin(), given.rend());
    if (v.Is(numbers::FromBase(static_cast<std::uint8_t>(base), backwards)) && backwards != given)
        return hints::DigitsBackwards();
    if (v.big) return hints::TooBig(false);
    return hints::WrongDecimalValue(V(v), given, base, V(v) > expected);
}

Verdict CheckIsPrime(std::int32_t n, std::string_view answer) {
    if (n < 2) throw std::invalid_argument("CheckIsPrime: n must be 2 or more");
    const reading::Reading<reading::YesNo> read = reading::ReadYesNo(answer);
    if (!read.value) return hints::Stopped(read.stop);
    const reading::YesNo& yn = *read.value;
    const FactorWork factors = Factorise(n);
    if (yn.yes) return factors.Prime() ? hints::Right() : hints::SaidPrime(n, factors.powers.front().first);
    if (yn.factorisation) return CheckNotPrimeBy(n, *yn.factorisation);
    if (yn.divisors.empty()) return factors.Prime() ? hints::SaidNotPrime(n) : hints::NeedDivisor(n);
    for (const Value& d : yn.divisors) {
        if (d.big) return hints::TooBig(false);
        const std::int64_t v = V(d);
        if (v == 1 || v == n) return hints::TrivialDivisor(n);
        if (v == 0) return hints::ZeroNotDivisor(false);
        if (n % v != 0) return hints::NotDivisor(v, n, false);
    }
    return hints::Right();
}

Verdict CheckDivisors(std::int32_t n, std::string_view answer) {
    if (n < 1) throw std::invalid_argument("CheckDivisors: n must be 1 or more");
    const reading::Reading<std::vector<Value>> read = reading::ReadList(answer);
    if (!read.value) return hints::Stopped(read.stop);
    std::set<std::int64_t> given;
    for (const Value& d : *read.value) {
        if (d.big) return hints::TooBig(false);
        const std::int64_t v = V(d);
        if (v == 0) return hints::ZeroNotDivisor(true);
        if (n % v != 0) return hints::NotDivisor(v, n, true);
        given.insert(v);
    }
    const bool one = given.count(1) > 0, itself = given.count(n) > 0;
    if (!one && !itself && n > 1) return hints::MissingOneAndItself(n);
    if (!one) return hints::MissingOne(n);
    if (!itself) return hints::MissingItself(n);
    for (std::int64_t d : given)
        if (given.count(n / d) == 0) return hints::MissingPartner(d, n);
    const std::int64_t missing = DivisorCount(n) - static_cast<std::int64_t>(given.size());
    return missing == 0 ? hints::Right() : hints::MissingDivisors(missing);
}

}  // namespace learn
