// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/questions.h"

#include <algorithm>

#include "learn/school/writing.h"

namespace learn::questions {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }
const char* Name(bool gcd) { return gcd ? "m.c.d." : "m.c.m."; }

}  // namespace

std::string Factorise(std::int32_t n) { return "Descompón " + N(n) + " en factores primos."; }

std::string Group(bool gcd, const std::vector<std::int32_t>& numbers) {
    return std::string("Calcula el ") + Name(gcd) + " de " + NumberList(numbers) + ".";
}

std::string ToBase(std::int32_t n, int base) { return "Escribe " + N(n) + " en base " + std::to_string(base) + "."; }

std::string FromBase(const std::string& digits, int base) {
    return "¿Cuánto vale " + digits + " en base " + std::to_string(base) + "? Escríbelo en base 10.";
}

std::string IsPrime(std::int32_t n) {
    return "\u00BFEs primo " + N(n) + "? Responde «sí» o «no»; si no lo es, escribe también un divisor suyo " +
           "distinto de 1 y de " + N(n) + ".";
}

std::string Divisors(std::int32_t n) { return "Escribe todos los divisores de " + N(n) + ", separados por comas."; }

std::string FactorisationKey(const FactorWork& f) { return PowerProductText(f.powers); }

std::string FactorisationKeyLine(const FactorWork& f) { return N(f.n) + " = " + FactorisationKey(f); }

std::string GroupKeyLine(bool gcd, const std::vector<std::int32_t>& numbers, std::int64_t value) {
    return Applied(Name(gcd), numbers) + " = " + N(value);
}

std::string ToBaseKeyLine(std::int32_t n, int base, const std::string& digits) {
    return N(n) + " en base " + std::to_string(base) + ": " + digits;
}

std::string FromBaseKeyLine(const std::string& digits, int base, std::int32_t value) {
    return digits + " en base " + std::to_string(base) + " = " + N(value);
}

std::string IsPrimeKey(const FactorWork& f) { return f.Prime() ? "sí" : "no, " + N(f.powers.front().first); }

std::string IsPrimeKeyLine(const FactorWork& f) {
    if (f.Prime()) return N(f.n) + " es primo";
    const std::int32_t p = f.powers.front().first;
    return N(f.n) + " no es primo: " + N(f.n) + " = " + TimesText(p, f.n / p);
}

std::string DivisorsKey(const DivisorWork& w) { return NumberList(w.divisors, ", "); }

std::string DivisorsKeyLine(const DivisorWork& w) {
    std::vector<std::string> elements;
    for (const std::int32_t d : w.divisors) elements.push_back(N(d));
    return SetText("D", w.factors.n, elements);
}

// The expression may wrap only before an operator, never between an operator and what follows.
std::string Calculate(const char* lead, const std::string& expression) {
    std::string text = lead;
    std::string kept = expression;
    for (const char* op : {" + ", " \u2212 ", " \u00B7 ", " : "}) {
        const std::string from = op;
        const std::string to = from.substr(0, from.size() - 1) + "\u00A0";
        for (std::size_t at = kept.find(from); at != std::string::npos; at = kept.find(from, at + to.size()))
            kept.replace(at, from.size(), to);
    }
    return text.append(kept);
}

std::string CalculateKeyLine(const std::string& expression, const std::string& value) {
    return expression + " = " + value;
}

std::string Order(const std::vector<std::int64_t>& numbers) {
    std::vector<std::string> said;
    for (std::int64_t n : numbers) said.push_back(NumberText(n));
    if (numbers.size() == 2) return "Escribe el signo < o > que va entre " + said[0] + " y " + said[1] + ".";
    return "Ordena de menor a mayor: " + JoinList(said) + ".";
}

std::string SignedProblemKeyLine(const std::string& operation, const std::string& value, const std::string& answer,
                                 bool no_year_zero) {
    std::string line = operation;
    line.append(" = ").append(value).append(" \u2192 ").append(answer);
    if (no_year_zero) line.append(" (no hay a\u00F1o 0)");
    return line;
}

std::string OrderKey(const std::vector<std::int64_t>& numbers) {
    std::vector<std::int64_t> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    std::string key;
    if (numbers.size() == 2)
        return NumberText(numbers[0]) + (numbers[0] < numbers[1] ? " < " : " > ") + NumberText(numbers[1]);
    for (std::int64_t n : sorted) {
        if (!key.empty()) key += " < ";
        key += NumberText(n);
    }
    return key;
}

}  // namespace learn::questions
