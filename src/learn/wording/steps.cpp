// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/steps.h"

#include "learn/maths/bases.h"
#include "learn/maths/factors.h"
#include "learn/maths/groups.h"
#include "learn/school/writing.h"
#include "numbers/notation.h"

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
    for (std::size_t k = 0; k < euclid.pairs.size(); ++k) {
        const GcdPair& pair = euclid.pairs[k];
        for (std::size_t r = 0; r < pair.rows.size(); ++r) {
            const std::string line = EuclidLine(pair.rows[r]);
            steps.push_back(r > 0   ? line
                            : k > 0 ? "Ahora, " + Applied("m.c.d.", {pair.a, pair.b}) + ": " + line
                                    : Applied("m.c.d.", {pair.a, pair.b}) + ": " + line);
        }
    }
    return steps;
}

std::vector<std::string> LcmSteps(const std::vector<std::int32_t>& numbers) {
    std::vector<std::string> steps;
    for (std::int32_t n : numbers)
        steps.push_back(n < 2 ? N(n) + " no tiene factores primos" : N(n) + " = " + PrimeProductText(n));
    steps.push_back("Toma cada primo que aparece, con el mayor exponente con que aparece, y multiplícalos");
    return steps;
}

std::vector<std::string> ToBaseSteps(std::int32_t n, int base) {
    std::vector<std::string> steps;
    for (const DivisionRow& row : ChangeOfBase(n, base).divisions) {
        std::string line = QuotientText(row.dividend, base, row.quotient) + ", resto " + std::to_string(row.remainder);
        if (row.remainder > 9) line += std::string(", que se escribe ") + numbers::DigitChar(row.remainder);
        steps.push_back(line);
    }
    steps.push_back("Escribe los restos del último al primero");
    return steps;
}

std::vector<std::string> FromBaseSteps(std::int32_t n, int base) {
    std::vector<std::string> steps;
    for (const PlaceTerm& t : ChangeOfBase(n, base).terms) {
        std::string line =
            std::to_string(t.value) + " \u00B7 " + std::to_string(base) + Superscript(t.power) + " = " + N(t.worth);
        if (t.value > 9) line = std::string(1, t.digit) + " vale " + std::to_string(t.value) + ": " + line;
        steps.push_back(line);
    }
    steps.push_back("Suma los resultados");
    return steps;
}

std::vector<std::string> IsPrimeSteps(std::int32_t n) {
    const std::vector<std::int32_t> primes = TrialPrimes(n);
    if (primes.empty()) return {"Basta probar " + PrimesUpToRoot(n) + ": no hay ninguno tan pequeño"};
    std::vector<std::string> steps{"Basta probar " + PrimesUpToRoot(n) + ": " + ShortList(primes)};
    for (std::int32_t p : TrialDivisions(n).primes) steps.push_back(DivisionText(n, p));
    return steps;
}

std::vector<std::string> DivisorSteps(std::int32_t n) {
    const DivisorWork w = DivisorsOf(n);
    std::vector<std::string> steps{"Los divisores van por parejas cuyo producto es " + N(n) +
                                   ": búscalas probando desde 1 hasta " + RootText(n)};
    for (const auto& [a, b] : w.Pairs()) steps.push_back(TimesText(a, b) + " = " + N(n));
    return steps;
}

}  // namespace learn
