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

// Only meaningful for a value that is not `big`, so the checks below settle `big` before they use
// the result.
std::int64_t V(const Value& v) { return static_cast<std::int64_t>(v.v); }

// Zeros pass here and are dealt with in CheckGroupValue. SameNumbers relies on negatives being
// refused.
void Validate(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() < 2) throw std::invalid_argument("at least two numbers");
    for (std::int32_t n : numbers)
        if (n < 0) throw std::invalid_argument("numbers must not be negative");
}

// The same numbers, in any order.
bool SameNumbers(const std::vector<Value>& named, const std::vector<std::int32_t>& numbers) {
    if (named.size() != numbers.size()) return false;
    // Multisets ignore the order but keep repeats: 12, 12, 18 is not the same as 12, 18, 18,
    // though the sizes agree.
    std::multiset<std::int64_t> a, b(numbers.begin(), numbers.end());
    // A number out of range is stored as -1, which cannot be among the numbers asked for, so the
    // comparison fails as it should.
    for (const Value& v : named) a.insert(v.big ? -1 : V(v));
    return a == b;
}

// A value held against the m.c.d. (`gcd`) or the m.c.m. of the numbers.
Verdict CheckGroupValue(const std::vector<std::int32_t>& numbers, bool gcd, std::int64_t value) {
    const std::int64_t g = numbers::GcdOf(numbers);
    // Empty when the m.c.m. is out of range. An empty optional equals no number, so the
    // comparisons below then simply do not match.
    const std::optional<std::int64_t> lcm = numbers::LcmInRange(numbers);
    // Tested before the mix-up below because the two can coincide: for 6 and 6 both are 6, and
    // that answer must count as right.
    if (gcd ? value == g : value == lcm) return hints::Right();
    if (gcd ? value == lcm : value == g) return hints::GaveTheOther(gcd);
    if (gcd) {
        // The test for 0 must come first in the condition, since x % 0 is undefined. For 12 and
        // 18, the answer 5 is refused at 12, because 12 % 5 = 2.
        for (std::int32_t x : numbers)
            if (value == 0 || x % value != 0) return hints::NotCommonDivisor(value, x);
        // What is left divides all the numbers without being the m.c.d., such as 3 for 12 and 18.
        return hints::NotGreatest();
    }
    // Must precede the loop: 0 % x is 0, so a 0 would pass as a common multiple and end up as "not
    // the least".
    if (value == 0) return hints::ZeroAsLcm();
    for (std::int32_t x : numbers)
        if (x == 0 || value % x != 0) return hints::NotCommonMultiple(value, x);
    // For 12 and 18, the answer 72 gets here: both divide it, but the m.c.m. is 36.
    return hints::NotLeast();
}

// Reads a chain of products, both ways when a "." can be read both ways ("7.113"): the verdict of
// a reading that is right; else, when the two readings are read and wrong, the hint that asks for
// "·"; else the verdict of the one that could be read (thousands first).
template <class Judge>
Verdict EitherReading(std::string_view answer, reading::ChainRules rules, bool product, const Judge& judge) {
    // "7.113" is first judged as the number 7113. Only if that is not right is it judged again as
    // 7 · 113 = 791.
    rules.dots = reading::Dots::Thousands;
    const Verdict thousands = judge(reading::ReadChain(answer, rules));
    const std::optional<std::string> dot = reading::AmbiguousDot(answer);
    if (thousands.correct || !dot) return thousands;
    rules.dots = reading::Dots::Times;
    const Verdict times = judge(reading::ReadChain(answer, rules));
    if (times.correct) return times;
    // Both readings are complete and wrong, so a hint about either one could speak of something
    // the pupil did not mean.
    if (Decides(thousands) && Decides(times)) return hints::EitherDot(*dot, product);
    // When the thousands reading decides nothing, the other verdict is returned even if it decides
    // nothing either.
    return Decides(thousands) ? thousands : times;
}

// The parts of a chain that are too large or that do not all have the same value; nothing when
// they are all one value.
std::optional<Verdict> UnequalParts(const std::vector<reading::Part>& parts, bool product) {
    // All the parts are tested for size before any are compared, because the hint below needs
    // values that fit.
    for (const reading::Part& p : parts)
        if (p.product.value.big) return hints::TooBig(product);
    // Each part is compared with the first, not with its neighbour: in "6 = 2·3 = 5" the hint
    // names "6" and "5". A single part has nothing to differ from.
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i].product.value.v != parts[0].product.value.v)
            return hints::UnequalParts(parts[0].text, V(parts[0].product.value), parts[i].text,
                                       V(parts[i].product.value));
    return std::nullopt;
}

// An m.c.d. or an m.c.m. (a value, or a chain of equal parts), asked as a sum (`which` empty) or
// as a word problem.
Verdict JudgeGroup(const std::vector<std::int32_t>& numbers, bool gcd, const std::string& which,
                   const reading::Reading<reading::Chain>& read) {
    if (!read.value) return hints::Stopped(read.stop);
    const reading::Chain& chain = *read.value;
    const bool problem = !which.empty();
    // The name is judged before the value, so "m.c.m. = 6" gets the hint about the name even where
    // 6 is the m.c.d. asked for.
    if (chain.name == (gcd ? reading::Name::Lcm : reading::Name::Gcd))
        return problem ? hints::WhichOne(which) : hints::OtherName(gcd);
    if (chain.of && !SameNumbers(*chain.of, numbers)) return hints::OtherNumbers(numbers, problem);
    if (const std::optional<Verdict> unequal = UnequalParts(chain.parts, false)) return *unequal;
    // The parts are known to be equal by now, so the last one stands for the whole chain.
    const Verdict v = CheckGroupValue(numbers, gcd, V(chain.parts.back().product.value));
    // In a word problem, giving the other of the two means the question was misread, so the
    // caller's own hint replaces the general one.
    return problem && (v.hint == Hint::GaveLcm || v.hint == Hint::GaveGcd) ? hints::WhichOne(which) : v;
}

// Shared by the three public checks. `which` is also the switch: empty means a plain m.c.d. or
// m.c.m., any text means a word problem, which changes both the reading rules and the hints.
Verdict CheckGroup(const std::vector<std::int32_t>& numbers, bool gcd, const std::string& which,
                   std::string_view answer) {
    Validate(numbers);
    reading::ChainRules rules;
    rules.names = rules.units = rules.decimals = true;
    rules.words = !which.empty();
    return EitherReading(answer, rules, false, [&](const reading::Reading<reading::Chain>& read) {
        return JudgeGroup(numbers, gcd, which, read);
    });
}

// A factorisation's product held against n: 1s and powers 0 first, then its value, then its
// factors.
Verdict CheckProduct(std::int32_t n, const reading::Product& product) {
    // The base is passed to the hint only when it fits and is at least 2; otherwise the hint gets
    // no number.
    if (const std::optional<reading::Power>& p = product.zero_power)
        return hints::ZeroPower(p->base.big || p->base.v < 2 ? std::nullopt : std::optional<std::int64_t>(V(p->base)));
    // Has to come before the value is compared: 1·2²·3² is still 36 and would otherwise be
    // accepted.
    if (product.one) return hints::OneWritten();
    if (product.value.big) return hints::TooBig(true);
    const std::int64_t v = V(product.value);
    // No power here is 0 and the product is n, so no base exceeds n and the cast below loses
    // nothing. For 36, "4·9" has the right value but is refused at 4.
    if (v == n) {
        for (const reading::Power& p : product.powers)
            if (!numbers::IsPrime(static_cast<std::int32_t>(p.base.v))) return hints::NotPrime(V(p.base));
        return hints::Right();
    }
    // v is not n here, so the quotient is the part still to be written: 2²·3 = 12 for 36 lacks 36
    // / 12 = 3. Testing v > 0 first keeps the remainder defined.
    if (v > 0 && n % v == 0) return hints::MissingFactor(static_cast<std::int32_t>(n / v));
    return hints::WrongProduct(v, n);
}

// Text made only of zeros, or empty, becomes a single "0", so the result is never empty: "0011"
// gives "11" and "000" gives "0".
std::string WithoutLeadingZeros(const std::string& s) {
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}

// "1515" for "FF": the digits above 9 written as numbers. The first such digit, or -1.
int LetterWrittenAsNumber(const std::string& expected, const std::string& given) {
    // Spells each expected digit in base ten and joins them: "1A" gives "1" and "10", so "110",
    // with 10 as the digit to name.
    std::string spelt;
    int first = -1;
    for (char ch : expected) {
        const int d = numbers::DigitValue(static_cast<unsigned char>(ch));
        if (d > 9 && first < 0) first = d;
        spelt += std::to_string(d);
    }
    // Without a digit above 9 the spelling is just the expected text, so there is no such mistake
    // to report.
    return first >= 0 && WithoutLeadingZeros(given) == spelt ? first : -1;
}

// A "no" with a factorisation of n that shows a divisor other than 1 and n: "91 = 7 · 13".
Verdict CheckNotPrimeBy(std::int32_t n, const reading::Chain& chain) {
    // Every part must be worth n before any factor is looked at; otherwise "91 = 7 · 12" would be
    // accepted for its 7.
    for (const reading::Part& p : chain.parts) {
        if (p.product.value.big) return hints::TooBig(true);
        if (!p.product.value.Is(n))
            return p.product.Single() ? hints::OtherNumber(n, std::nullopt)
                                      : hints::WrongProduct(V(p.product.value), n);
    }
    for (const reading::Part& part : chain.parts)
        for (const reading::Power& p : part.product.powers)
            if (!p.base.big && p.base.v > 1 && !p.base.Is(n)) return hints::Right();
    // Reached when the only bases are 1 and n, as in "91 = 1 · 91", which shows nothing.
    return hints::TrivialDivisor(n);
}

// A factorisation as a chain: every part is n, and the part in the form asked for (the last
// one that is more than a lone number) is a product of primes.
Verdict JudgeFactorisation(std::int32_t n, const reading::Reading<reading::Chain>& read) {
    if (!read.value) return hints::Stopped(read.stop);
    const std::vector<reading::Part>& parts = read.value->parts;
    // Starts at the last part, which stays chosen when all are lone numbers. The search from the
    // end lets "360 = 2³·3²·5 = 360" be judged by its middle part.
    std::size_t form = parts.size() - 1;
    for (std::size_t i = parts.size(); i-- > 0;)
        if (!parts[i].product.Single()) {
            form = i;
            break;
        }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const reading::Value& value = parts[i].product.value;
        // The chosen part is skipped even when its value is wrong, because CheckProduct has more
        // exact hints for it.
        if (i == form || value.Is(n)) continue;
        if (value.big) return hints::TooBig(true);
        if (parts[i].product.Single()) return hints::OtherNumber(n, V(value));
        // If the chosen part is too large, no comparison is made here and CheckProduct reports the
        // size.
        if (!parts[form].product.value.big)
            return hints::UnequalParts(parts[i].text, V(value), parts[form].text, V(parts[form].product.value));
    }
    return CheckProduct(n, parts[form].product);
}

}  // namespace

// EitherReading also uses this to choose between two readings, so a new hint that leaves the
// exercise open has to be added here. Unfinished working stays open too, although its lines keep
// the value.
bool Decides(const Verdict& verdict) {
    return verdict.hint != Hint::Unreadable && verdict.hint != Hint::Empty && verdict.hint != Hint::NeedYesNo &&
           verdict.hint != Hint::NeedDivisor && verdict.hint != Hint::Unfinished;
}

Verdict CheckFactorisation(std::int32_t n, std::string_view answer) {
    if (n < 2) throw std::invalid_argument("CheckFactorisation: n must be 2 or more");
    const FactorWork factors = Factorise(n);
    // Tried before the chain of products. For a number that is not prime, the hint receives the
    // first prime of its factorisation.
    if (const std::optional<reading::SaysPrime> says = reading::ReadSaysPrime(answer)) {  // "919 es primo"
        if (says->number && !says->number->Is(n))
            return hints::OtherNumber(n,
                                      says->number->big ? std::nullopt : std::optional<std::int64_t>(V(*says->number)));
        return factors.Prime() ? hints::Right() : hints::SaidPrime(n, factors.powers.front().first);
    }
    return EitherReading(answer, {}, true,
                         [n](const reading::Reading<reading::Chain>& read) { return JudgeFactorisation(n, read); });
}

Verdict CheckGcd(const std::vector<std::int32_t>& numbers, std::string_view answer) {
    return CheckGroup(numbers, true, {}, answer);
}

Verdict CheckLcm(const std::vector<std::int32_t>& numbers, std::string_view answer) {
    return CheckGroup(numbers, false, {}, answer);
}

Verdict CheckProblem(const std::vector<std::int32_t>& numbers, bool gcd, const std::string& which,
                     std::string_view answer) {
    // An empty text would make CheckGroup treat the problem as a plain m.c.d. or m.c.m.
    if (which.empty()) throw std::invalid_argument("CheckProblem: the hint of which one it asks for");
    return CheckGroup(numbers, gcd, which, answer);
}

Verdict CheckToBase(std::int32_t n, int base, std::string_view answer) {
    if (n < 0 || base < 2 || base > 16) throw std::invalid_argument("CheckToBase: n >= 0 and base 2..16");
    const reading::Reading<reading::Digits> read = reading::ReadDigits(answer, base);
    if (!read.value) return hints::Stopped(read.stop);
    const reading::Digits& digits = *read.value;
    // Judged before the value: the right digits under the wrong subscript name another number.
    if (digits.subscript && !digits.subscript->Is(base))
        return hints::OtherSubscript(
            base, digits.subscript->big ? std::nullopt : std::optional<std::int64_t>(V(*digits.subscript)));
    // Compared by value, so leading zeros do no harm.
    if (digits.value.Is(n)) return hints::Right();
    const std::string expected = numbers::ToBase(n, static_cast<std::uint8_t>(base));
    // This and the reversal test work on the text, so they come before the size test: a known
    // mistake is still named when its value is out of range. For 255 in base 16, "1515" gives 15.
    if (const int d = LetterWrittenAsNumber(expected, digits.text); d >= 0) return hints::LetterDigit(base, d);
    const std::string reversed(digits.text.rbegin(), digits.text.rend());
    // 6 in base 2 is "110"; a pupil who writes "011" has copied the remainders from first to last.
    // Zeros at the end of the answer lead once it is reversed, so they are dropped.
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
    // The answer is a base-ten number, whatever base the question uses.
    const reading::Reading<reading::Digits> read = reading::ReadDigits(answer, 10);
    if (!read.value) return hints::Stopped(read.stop);
    const reading::Digits& d = *read.value;
    if (d.subscript && !d.subscript->Is(10)) return hints::NotInBaseTen();
    const Value& v = d.value;
    if (v.Is(expected)) return hints::Right();
    const std::string backwards(given.rbegin(), given.rend());
    // For "110" in base 2 the value is 6; read from the other end it is "011", so an answer of 3
    // gets this hint.
    if (v.Is(numbers::FromBase(static_cast<std::uint8_t>(base), backwards)) && backwards != given)
        return hints::DigitsBackwards();
    if (v.big) return hints::TooBig(false);
    // The last argument tells the hint whether the answer is too high or too low.
    return hints::WrongDecimalValue(V(v), given, base, V(v) > expected);
}

Verdict CheckIsPrime(std::int32_t n, std::string_view answer) {
    if (n < 2) throw std::invalid_argument("CheckIsPrime: n must be 2 or more");
    const reading::Reading<reading::YesNo> read = reading::ReadYesNo(answer);
    if (!read.value) return hints::Stopped(read.stop);
    const reading::YesNo& yn = *read.value;
    if (yn.number && !yn.number->Is(n) && !yn.number->big) return hints::OtherNumberAsked(n, V(*yn.number));
    const FactorWork factors = Factorise(n);
    if (yn.yes) return factors.Prime() ? hints::Right() : hints::SaidPrime(n, factors.powers.front().first);
    if (yn.factorisation) return CheckNotPrimeBy(n, *yn.factorisation);
    // A bare "no" is wrong for a prime, but for other numbers it only waits for a divisor, and
    // Decides leaves the exercise open.
    if (yn.divisors.empty()) return factors.Prime() ? hints::SaidNotPrime(n) : hints::NeedDivisor(n);
    // Every divisor given has to hold, and the first that fails decides the hint. 0 is turned away
    // before the remainder is taken.
    for (const Value& d : yn.divisors) {
        if (d.big) return hints::TooBig(false);
        const std::int64_t v = V(d);
        if (v == 1 || v == n) return hints::TrivialDivisor(n);
        if (v == 0) return hints::ZeroNotDivisor(false);
        if (n % v != 0) return hints::NotDivisor(v, n, false);
    }
    // At least one divisor other than 1 and n has held, so n is not prime.
    return hints::Right();
}

Verdict CheckDivisors(std::int32_t n, std::string_view answer) {
    if (n < 1) throw std::invalid_argument("CheckDivisors: n must be 1 or more");
    const reading::Reading<std::vector<Value>> read = reading::ReadList(answer);
    if (!read.value) return hints::Stopped(read.stop);
    // A set, so a divisor written twice counts once in the tally at the end.
    std::set<std::int64_t> given;
    for (const Value& d : *read.value) {
        if (d.big) return hints::TooBig(false);
        const std::int64_t v = V(d);
        if (v == 0) return hints::ZeroNotDivisor(true);
        if (n % v != 0) return hints::NotDivisor(v, n, true);
        given.insert(v);
    }
    const bool one = given.count(1) > 0, itself = given.count(n) > 0;
    // For n = 1 the two are the same number, so the hint that names both is kept for larger n.
    if (!one && !itself && n > 1) return hints::MissingOneAndItself(n);
    if (!one) return hints::MissingOne(n);
    if (!itself) return hints::MissingItself(n);
    // Divisors come in pairs whose product is n. For 12, the list 1, 2, 3, 4, 12 has 2 without its
    // partner 6. A square root is its own partner.
    for (std::int64_t d : given)
        if (given.count(n / d) == 0) return hints::MissingPartner(d, n);
    // The set holds nothing but divisors of n, so equal counts mean a complete list. Here whole
    // pairs or a square root may be lacking: 1, 3, 4, 12 for 12 leaves 6 − 4 = 2.
    const std::int64_t missing = DivisorCount(n) - static_cast<std::int64_t>(given.size());
    return missing == 0 ? hints::Right() : hints::MissingDivisors(missing);
}

}  // namespace learn
