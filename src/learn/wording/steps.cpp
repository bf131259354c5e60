// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/steps.h"

#include "learn/maths/bases.h"
#include "learn/maths/factors.h"
#include "learn/maths/groups.h"
#include "learn/school/writing.h"
#include "numbers/notation.h"
#include "util/translation.h"

namespace learn {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }

}  // namespace

std::vector<std::string> FactoriseSteps(std::int32_t n) {
    std::vector<std::string> steps;
    for (const LadderRow& row : Factorise(n).ladder)
        steps.push_back(QuotientText(row.dividend, row.divisor, row.dividend / row.divisor));
    return steps;
}

std::vector<std::string> GcdSteps(const std::vector<std::int32_t>& numbers) {
    std::vector<std::string> steps;
    if (numbers.size() < 2) return steps;
    const EuclidWork euclid = EuclidOf(numbers);
    const std::string gcd = util::Tr("writing", "m.c.d.");
    //: %1 is the next greatest common divisor to work out, "m.c.d.(6, 10)"; %2 the first line of its working
    const std::string next = util::Tr("steps", "Ahora, %1: %2");
    for (std::size_t k = 0; k < euclid.pairs.size(); ++k) {
        const GcdPair& pair = euclid.pairs[k];
        for (std::size_t r = 0; r < pair.rows.size(); ++r) {
            const std::string line = EuclidLine(pair.rows[r]);
            steps.push_back(r > 0   ? line
                            : k > 0 ? util::Fill(next, {Applied(gcd, {pair.a, pair.b}), line})
                                    : Applied(gcd, {pair.a, pair.b}) + ": " + line);
        }
    }
    return steps;
}

std::vector<std::string> LcmSteps(const std::vector<std::int32_t>& numbers) {
    std::vector<std::string> steps;
    for (std::int32_t n : numbers)
        steps.push_back(n < 2 ? util::Fill(util::Tr("steps", "%1 no tiene factores primos"), {N(n)})
                              : N(n) + " = " + PrimeProductText(n));
    steps.push_back(
        util::Tr("steps", "Toma cada primo que aparece, con el mayor exponente con que aparece, y multiplícalos"));
    return steps;
}

std::vector<std::string> ToBaseSteps(std::int32_t n, int base) {
    std::vector<std::string> steps;
    //: %1 is a division, "45 : 2 = 22"; %2 its remainder
    const std::string with_remainder = util::Tr("steps", "%1, resto %2");
    //: %1 is a division, "45 : 16 = 2"; %2 its remainder, %3 the digit for it, "13" and "D"
    const std::string with_digit = util::Tr("steps", "%1, resto %2, que se escribe %3");
    for (const DivisionRow& row : ChangeOfBase(n, base).divisions) {
        const std::string division = QuotientText(row.dividend, base, row.quotient);
        const std::string remainder = std::to_string(row.remainder);
        steps.push_back(row.remainder > 9 ? util::Fill(with_digit, {division, remainder,
                                                                    std::string(1, numbers::DigitChar(row.remainder))})
                                          : util::Fill(with_remainder, {division, remainder}));
    }
    steps.push_back(util::Tr("steps", "Escribe los restos del último al primero"));
    return steps;
}

std::vector<std::string> FromBaseSteps(std::int32_t n, int base) {
    std::vector<std::string> steps;
    //: %1 is a digit written with a letter, "B"; %2 its value, "11"; %3 what it is worth in its place, "11 · 16² =
    //: 2816"
    const std::string letter = util::Tr("steps", "%1 vale %2: %3");
    for (const PlaceTerm& t : ChangeOfBase(n, base).terms) {
        std::string line =
            std::to_string(t.value) + " \u00B7 " + std::to_string(base) + Superscript(t.power) + " = " + N(t.worth);
        if (t.value > 9) line = util::Fill(letter, {std::string(1, t.digit), std::to_string(t.value), line});
        steps.push_back(line);
    }
    steps.push_back(util::Tr("steps", "Suma los resultados"));
    return steps;
}

std::vector<std::string> IsPrimeSteps(std::int32_t n) {
    const std::vector<std::int32_t> primes = TrialPrimes(n);
    if (primes.empty()) {
        //: %1 names the primes to try, "los primos hasta √3, que está entre 1 y 2"
        return {util::Fill(util::Tr("steps", "Basta probar %1: no hay ninguno tan pequeño"), {PrimesUpToRoot(n)})};
    }
    //: %1 names the primes to try, "los primos hasta √91, que está entre 9 y 10"; %2 lists them
    std::vector<std::string> steps{
        util::Fill(util::Tr("steps", "Basta probar %1: %2"), {PrimesUpToRoot(n), ShortList(primes)})};
    for (std::int32_t p : TrialDivisions(n).primes) steps.push_back(DivisionText(n, p));
    return steps;
}

std::vector<std::string> DivisorSteps(std::int32_t n) {
    const DivisorWork w = DivisorsOf(n);
    //: %1 is a number; %2 its square root, "√36 = 6" or "√40, que está entre 6 y 7"
    std::vector<std::string> steps{util::Fill(
        util::Tr("steps", "Los divisores van por parejas cuyo producto es %1: búscalas probando desde 1 hasta %2"),
        {N(n), RootText(n)})};
    for (const auto& [a, b] : w.Pairs()) steps.push_back(TimesText(a, b) + " = " + N(n));
    return steps;
}

}  // namespace learn
