// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/steps.h"

#include <algorithm>

#include "learn/school/primality.h"
#include "learn/school/writing.h"
#include "learn/working.h"
#include "numbers/arith.h"
#include "numbers/notation.h"

namespace learn {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }

const char* const kDot = " \u00B7 ";

}  // namespace

std::vector<std::string> FactoriseSteps(std::int32_t n) {
    std::vector<std::string> steps;
    for (const LadderRow& row : FactorLadder(n))
        steps.push_back(N(row.dividend) + " : " + N(row.divisor) + " = " + N(row.dividend / row.divisor));
    return steps;
}

std::vector<std::string> GcdSteps(const std::vector<std::int32_t>& numbers) {
    std::vector<std::string> steps;
    if (numbers.empty()) return steps;
    std::int32_t g = numbers[0];
    for (std::size_t k = 1; k < numbers.size(); ++k) {
        const std::int32_t a = std::max(g, numbers[k]), b = std::min(g, numbers[k]);
        if (b == 0) {
            g = a;
            continue;
        }
        const std::vector<EuclidRow> rows = EuclidSteps(a, b);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::string line = N(rows[r].a) + " = " + N(rows[r].q) + kDot + N(rows[r].b) + " + " + N(rows[r].r);
            steps.push_back(
                r == 0 ? (k == 1 ? "" : "Ahora, ") + std::string("m.c.d.(") + N(a) + ", " + N(b) + "): " + line : line);
        }
        g = rows.back().b;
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
    for (const DivisionRow& row : BaseDivisions(n, base)) {
        std::string line = N(row.dividend) + " : " + std::to_string(base) + " = " + N(row.quotient) + ", resto " +
                           std::to_string(row.remainder);
        if (row.remainder > 9) line += std::string(", que se escribe ") + numbers::DigitChar(row.remainder);
        steps.push_back(line);
    }
    steps.push_back("Escribe los restos del último al primero");
    return steps;
}

std::vector<std::string> FromBaseSteps(const std::string& digits, int base) {
    std::vector<std::string> steps;
    std::int64_t weight = 1;
    std::vector<std::string> from_right;
    for (std::size_t i = digits.size(); i-- > 0;) {
        const int d = numbers::DigitValue(static_cast<unsigned char>(digits[i]));
        const int power = static_cast<int>(digits.size() - 1 - i);
        std::string line = std::to_string(d) + kDot + std::to_string(base) + Superscript(power) + " = " + N(d * weight);
        if (d > 9) line = std::string(1, digits[i]) + " vale " + std::to_string(d) + ": " + line;
        from_right.push_back(line);
        weight *= base;
    }
    steps.assign(from_right.rbegin(), from_right.rend());
    steps.push_back("Suma los resultados");
    return steps;
}

std::vector<std::string> IsPrimeSteps(std::int32_t n) {
    const std::vector<std::int32_t> primes = TrialPrimes(n);
    std::vector<std::string> steps;
    if (primes.empty()) {
        steps.push_back("Basta probar los primos hasta " + RootText(n) + ": no hay ninguno tan pequeño");
        return steps;
    }
    steps.push_back("Basta probar los primos hasta " + RootText(n) + ": " + TrialList(primes));
    for (std::int32_t p : TrialDivisions(n).primes) steps.push_back(DivisionText(n, p));
    return steps;
}

std::vector<std::string> DivisorSteps(std::int32_t n) {
    std::vector<std::string> steps{"Busca las parejas de números que multiplicados dan " + N(n) +
                                   ", probando desde 1 hasta " + RootText(n)};
    for (std::int64_t d = 1; d * d <= n; ++d)
        if (n % d == 0) steps.push_back(N(d) + kDot + N(n / d) + " = " + N(n));
    return steps;
}

}  // namespace learn
