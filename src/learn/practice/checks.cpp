// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/practice.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "learn/school/primality.h"
#include "learn/school/reading.h"
#include "learn/school/writing.h"
#include "learn/working.h"
#include "numbers/arith.h"
#include "numbers/notation.h"
#include "util/limits.h"
#include "util/utf8.h"

namespace learn {

namespace {

using reading::Value;

std::string Num(std::int64_t v) { return NumberText(v); }

Verdict Right() { return {true, Hint::None, "\u00A1Correcto!", 0}; }
Verdict Wrong(Hint hint, std::string message) { return {false, hint, std::move(message), 0}; }

Verdict TooBig(const std::string& what) {
    return Wrong(Hint::TooBig, what + " es demasiado grande: pasa de " + Num(util::kMaxInteger));
}

void Validate(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() < 2) throw std::invalid_argument("at least two numbers");
    for (std::int32_t n : numbers)
        if (n < 0) throw std::invalid_argument("numbers must not be negative");
}

// The same numbers, in any order.
bool SameNumbers(const std::vector<Value>& named, const std::vector<std::int32_t>& numbers) {
    if (named.size() != numbers.size()) return false;
    std::multiset<std::int64_t> a, b(numbers.begin(), numbers.end());
    for (const Value& v : named) a.insert(v.big ? -1 : static_cast<std::int64_t>(v.v));
    return a == b;
}

const char* NameOf(bool gcd) { return gcd ? "m.c.d." : "m.c.m."; }

// An m.c.d. or an m.c.m., asked as a sum (`which` empty) or as a word problem.
Verdict CheckGroup(const std::vector<std::int32_t>& numbers, bool gcd, const std::string& which,
                   std::string_view answer) {
    Validate(numbers);
    const bool problem = !which.empty();
    const reading::Reading<reading::Number> read = reading::ReadNumber(answer, {true, problem, false});
    if (!read.value) return read.stop;
    const reading::Number& n = *read.value;
    if (n.name == (gcd ? reading::Name::Lcm : reading::Name::Gcd))
        return problem ? Wrong(Hint::WhichOne, which)
                       : Wrong(Hint::OtherName, std::string("Se pide el ") + NameOf(gcd) + ", no el " + NameOf(!gcd));
    if (n.of && !SameNumbers(*n.of, numbers))
        return Wrong(Hint::OtherNumbers, "Los números " + std::string(problem ? "del problema" : "del ejercicio") +
                                             " son " + NumberList(numbers));
    const Value& v = n.value;
    if (v.big) return TooBig("Ese número");
    const std::int64_t g = numbers::GcdOf(numbers), l = numbers::LcmOf(numbers).value_or(-1);
    const std::int64_t value = static_cast<std::int64_t>(v.v);
    if (value == (gcd ? g : l)) return Right();
    if (value == (gcd ? l : g))
        return problem ? Wrong(Hint::WhichOne, which)
               : gcd   ? Wrong(Hint::GaveLcm, "Ese es el m.c.m., no el m.c.d.")
                       : Wrong(Hint::GaveGcd, "Ese es el m.c.d., no el m.c.m.");
    if (gcd) {
        for (std::int32_t x : numbers)
            if (value == 0 || x % value != 0)
                return Wrong(Hint::NotCommonDivisor, Num(value) + " no divide a " + Num(x));
        return Wrong(Hint::NotGreatest, "Es un divisor común, pero hay uno mayor");
    }
    if (value == 0)
        return Wrong(Hint::NotLeast, "0 es múltiplo de todos, pero el m.c.m. es el menor múltiplo común que no es 0");
    for (std::int32_t x : numbers)
        if (x == 0 || value % x != 0)
            return Wrong(Hint::NotCommonMultiple, Num(value) + " no es múltiplo de " + Num(x));
    return Wrong(Hint::NotLeast, "Es un múltiplo común, pero hay uno menor");
}

// A factorisation's product held against n: 1s and powers 0 first, then its value, then its
// factors.
Verdict CheckProduct(std::int32_t n, const reading::Product& product) {
    if (const std::optional<reading::Power>& p = product.zero_power)
        return Wrong(Hint::ZeroPower, p->base.big || p->base.v < 2
                                          ? std::string("Una potencia de exponente 0 vale 1: no se escribe")
                                          : Num(static_cast<std::int64_t>(p->base.v)) + "\u2070 vale 1: no se escribe");
    if (product.one) return Wrong(Hint::OneWritten, "El 1 no se escribe: no es primo y no cambia el producto");
    const Value& value = product.value;
    if (value.big) return TooBig("El producto");
    const auto v = static_cast<std::int64_t>(value.v);
    if (v == n) {
        for (const reading::Power& p : product.powers)
            if (!numbers::IsPrime(static_cast<std::int32_t>(p.base.v)))
                return Wrong(Hint::NotPrime, Num(static_cast<std::int64_t>(p.base.v)) + " no es primo");
        return Right();
    }
    if (v > 0 && n % v == 0)
        return Wrong(Hint::MissingFactor,
                     "Falta multiplicar por " + PrimeProductText(static_cast<std::int32_t>(n / v)));
    return Wrong(Hint::WrongProduct, "El producto da " + Num(v) + ", no " + Num(n));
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

}  // namespace

bool Decides(const Verdict& verdict) {
    return verdict.hint != Hint::Unreadable && verdict.hint != Hint::Empty && verdict.hint != Hint::NeedYesNo &&
           verdict.hint != Hint::NeedDivisor;
}

Verdict CheckFactorisation(std::int32_t n, std::string_view answer) {
    if (n < 2) throw std::invalid_argument("CheckFactorisation: n must be 2 or more");
    const reading::Reading<reading::Factorisation> read = reading::ReadFactorisation(answer);
    if (!read.value) return read.stop;
    const reading::Factorisation& f = *read.value;
    if (f.left && !f.left->Is(n))
        return Wrong(Hint::OtherNumber,
                     "Se pide la descomposición de " + Num(n) +
                         (f.left->big ? std::string() : ", no la de " + Num(static_cast<std::int64_t>(f.left->v))));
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
    if (!read.value) return read.stop;
    const reading::Digits& digits = *read.value;
    if (digits.subscript && !digits.subscript->Is(base))
        return Wrong(Hint::OtherBase, digits.subscript->big ? "Se pide el número en base " + std::to_string(base)
                                                            : "El subíndice dice base " +
                                                                  Num(static_cast<std::int64_t>(digits.subscript->v)) +
                                                                  ", pero se pide en base " + std::to_string(base));
    if (digits.value.Is(n)) return Right();
    const std::string expected = numbers::ToBase(n, static_cast<std::uint8_t>(base));
    if (const int d = LetterWrittenAsNumber(expected, digits.text); d >= 0)
        return Wrong(Hint::LetterDigit, "En base " + std::to_string(base) + ", " + std::to_string(d) + " se escribe " +
                                            numbers::DigitChar(d));
    const std::string reversed(digits.text.rbegin(), digits.text.rend());
    if (WithoutLeadingZeros(reversed) == expected)
        return Wrong(Hint::ReversedDigits, "Has leído los restos de arriba abajo");
    if (digits.value.big) return TooBig("Ese número");
    return Wrong(Hint::WrongValue,
                 "Ese número vale " + Num(static_cast<std::int64_t>(digits.value.v)) + ", no " + Num(n));
}

Verdict CheckFromBase(std::string_view digits, int base, std::string_view answer) {
    if (base < 2 || base > 16) throw std::invalid_argument("CheckFromBase: base 2..16");
    const std::string given(digits);
    if (given.empty() || given.size() > 64 || !numbers::DigitsValid(given, static_cast<std::uint16_t>(base)))
        throw std::invalid_argument("CheckFromBase: the digits must be upper-case digits of the base");
    const std::int32_t expected = numbers::FromBase(static_cast<std::uint8_t>(base), given);
    const reading::Reading<reading::Digits> read = reading::ReadDigits(answer, 10);
    if (!read.value) return read.stop;
    const reading::Digits& d = *read.value;
    if (d.subscript && !d.subscript->Is(10)) return Wrong(Hint::OtherBase, "Se pide el valor en base 10");
    const Value& v = d.value;
    if (v.Is(expected)) return Right();
    const std::string backwards(given.rbegin(), given.rend());
    if (v.Is(numbers::FromBase(static_cast<std::uint8_t>(base), backwards)) && backwards != given)
        return Wrong(Hint::ReversedDigits, "Has leído los dígitos de derecha a izquierda");
    if (v.big) return TooBig("Ese número");
    const bool more = static_cast<std::int64_t>(v.v) > expected;
    return Wrong(Hint::WrongValue, Num(static_cast<std::int64_t>(v.v)) + " no es su valor: " + given + " en base " +
                                       std::to_string(base) + (more ? " vale menos" : " vale más"));
}

Verdict CheckIsPrime(std::int32_t n, std::string_view answer) {
    if (n < 2) throw std::invalid_argument("CheckIsPrime: n must be 2 or more");
    const reading::Reading<reading::YesNo> read = reading::ReadYesNo(answer);
    if (!read.value) return read.stop;
    const reading::YesNo& yn = *read.value;
    const bool prime = numbers::IsPrime(n);
    const auto try_primes = [n] {
        return "Prueba a dividir " + Num(n) + " entre los primos hasta " + RootText(n) + ": " +
               TrialList(TrialPrimes(n));
    };
    const std::string trivial =
        "Todo número se divide entre 1 y entre sí mismo: para no ser primo, " + Num(n) + " necesita otro divisor";
    if (yn.yes) {
        if (prime) return Right();
        const std::int32_t p = numbers::PrimeFactors(n).front().prime;
        const std::string criterion = CriterionHint(p);
        return Wrong(Hint::SaidPrime, criterion.empty() ? try_primes() : criterion);
    }
    if (yn.factorisation) {
        const reading::Factorisation& f = *yn.factorisation;
        if (!f.left || !f.left->Is(n)) return Wrong(Hint::OtherNumber, "Se pide la descomposición de " + Num(n));
        if (f.product.value.big) return TooBig("El producto");
        if (!f.product.value.Is(n))
            return Wrong(Hint::WrongProduct,
                         "El producto da " + Num(static_cast<std::int64_t>(f.product.value.v)) + ", no " + Num(n));
        for (const reading::Power& p : f.product.powers)
            if (!p.base.big && p.base.v > 1 && !p.base.Is(n)) return Right();
        return Wrong(Hint::TrivialDivisor, trivial);
    }
    if (yn.divisors.empty())
        return prime ? Wrong(Hint::SaidNotPrime, try_primes())
                     : Verdict{false, Hint::NeedDivisor,
                               "Escribe también un divisor de " + Num(n) + " distinto de 1 y de " + Num(n) +
                                   ", así: «no, …»",
                               0};
    for (const reading::Value& d : yn.divisors) {
        if (d.big) return TooBig("Ese número");
        const auto v = static_cast<std::int64_t>(d.v);
        if (v == 1 || v == n) return Wrong(Hint::TrivialDivisor, trivial);
        if (v == 0) return Wrong(Hint::NotDivisor, "0 no divide a ningún número");
        if (n % v != 0)
            return Wrong(Hint::NotDivisor,
                         Num(v) + " no divide a " + Num(n) + (v < n ? ": " + DivisionText(n, v) : std::string()));
    }
    return Right();
}

Verdict CheckDivisors(std::int32_t n, std::string_view answer) {
    if (n < 1) throw std::invalid_argument("CheckDivisors: n must be 1 or more");
    const reading::Reading<std::vector<Value>> read = reading::ReadList(answer);
    if (!read.value) return read.stop;
    std::set<std::int64_t> given;
    for (const Value& d : *read.value) {
        if (d.big) return TooBig("Ese número");
        const auto v = static_cast<std::int64_t>(d.v);
        if (v == 0) return Wrong(Hint::NotDivisor, "0 no es divisor de ningún número");
        if (n % v != 0)
            return Wrong(Hint::NotDivisor,
                         Num(v) + " no es divisor de " + Num(n) + (v < n ? ": " + DivisionText(n, v) : std::string()));
        given.insert(v);
    }
    const bool one = given.count(1) > 0, itself = given.count(n) > 0;
    if (!one && !itself && n > 1)
        return Wrong(Hint::MissingDivisor, "1 y " + Num(n) + " también son divisores de " + Num(n));
    if (!one) return Wrong(Hint::MissingDivisor, "1 también es divisor de " + Num(n) + ": divide a todos los números");
    if (!itself)
        return Wrong(Hint::MissingDivisor,
                     Num(n) + " también es divisor de " + Num(n) + ": todo número se divide a sí mismo");
    for (std::int64_t d : given)
        if (given.count(n / d) == 0)
            return Wrong(Hint::MissingDivisor,
                         "Tienes el " + Num(d) + ": " + Num(n) + " : " + Num(d) + " también es divisor de " + Num(n));
    const std::int64_t missing = DivisorCount(n) - static_cast<std::int64_t>(given.size());
    if (missing == 0) return Right();
    return Wrong(Hint::MissingDivisor,
                 missing == 1 ? std::string("Te falta 1 divisor") : "Te faltan " + Num(missing) + " divisores");
}

}  // namespace learn
