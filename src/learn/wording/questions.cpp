// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/questions.h"

#include <algorithm>

#include "learn/school/writing.h"
#include "util/translation.h"

namespace learn::questions {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }
std::string Name(bool gcd) { return gcd ? util::Tr("writing", "m.c.d.") : util::Tr("writing", "m.c.m."); }

}  // namespace

std::string Factorise(std::int32_t n) {
    return util::Fill(util::Tr("questions", "Descompón %1 en factores primos."), {N(n)});
}

std::string Group(bool gcd, const std::vector<std::int32_t>& numbers) {
    //: %1 is m.c.d. or m.c.m.; %2 lists the numbers, "12, 18 y 25"
    return util::Fill(util::Tr("questions", "Calcula el %1 de %2."), {Name(gcd), NumberList(numbers)});
}

std::string ToBase(std::int32_t n, int base) {
    //: %1 is a number, %2 a base
    return util::Fill(util::Tr("questions", "Escribe %1 en base %2."), {N(n), std::to_string(base)});
}

std::string FromBase(const std::string& digits, int base) {
    //: %1 is a number's digits, %2 the base they are written in
    return util::Fill(util::Tr("questions", "¿Cuánto vale %1 en base %2? Escríbelo en base 10."),
                      {digits, std::to_string(base)});
}

std::string IsPrime(std::int32_t n) {
    // The reader takes the yes and no of the three languages.
    //: %1 is a number; %2 and %3 are the words the answer starts with, yes and no
    return util::Fill(util::Tr("questions",
                               "¿Es primo %1? Responde «%2» o «%3»; si no lo es, escribe también un divisor suyo "
                               "distinto de 1 y de %1."),
                      {N(n), util::Tr("questions", "sí"), util::Tr("questions", "no")});
}

std::string Divisors(std::int32_t n) {
    return util::Fill(util::Tr("questions", "Escribe todos los divisores de %1, separados por comas."), {N(n)});
}

std::string FactorisationKey(const FactorWork& f) { return PowerProductText(f.powers); }

std::string FactorisationKeyLine(const FactorWork& f) { return N(f.n) + " = " + FactorisationKey(f); }

std::string GroupKeyLine(bool gcd, const std::vector<std::int32_t>& numbers, std::int64_t value) {
    return Applied(Name(gcd), numbers) + " = " + N(value);
}

std::string ToBaseKeyLine(std::int32_t n, int base, const std::string& digits) {
    //: %1 is a number, %3 its digits in base %2
    return util::Fill(util::Tr("questions", "%1 en base %2: %3"), {N(n), std::to_string(base), digits});
}

std::string FromBaseKeyLine(const std::string& digits, int base, std::int32_t value) {
    //: %1 are a number's digits in base %2, %3 its value in base 10
    return util::Fill(util::Tr("questions", "%1 en base %2 = %3"), {digits, std::to_string(base), N(value)});
}

std::string IsPrimeKey(const FactorWork& f) {
    //: the key of "is it prime?": yes, or no and a divisor
    return f.Prime() ? util::Tr("questions", "sí")
                     : util::Fill(util::Tr("questions", "no, %1"), {N(f.powers.front().first)});
}

std::string IsPrimeKeyLine(const FactorWork& f) {
    if (f.Prime()) return util::Fill(util::Tr("questions", "%1 es primo"), {N(f.n)});
    const std::int32_t p = f.powers.front().first;
    //: %1 is a number; %2 shows it as a product, "91 = 7 · 13"
    return util::Fill(util::Tr("questions", "%1 no es primo: %2"), {N(f.n), N(f.n) + " = " + TimesText(p, f.n / p)});
}

std::string DivisorsKey(const DivisorWork& w) { return NumberList(w.divisors, ", "); }

std::string DivisorsKeyLine(const DivisorWork& w) {
    std::vector<std::string> elements;
    for (const std::int32_t d : w.divisors) elements.push_back(N(d));
    return SetText("D", w.factors.n, elements);
}

namespace {

// What an operation exercise asks, with the expression as %1.
std::string CalculatePattern(Lead lead) {
    switch (lead) {
    case Lead::Brackets: return util::Tr("questions", "Quita los paréntesis y calcula: %1");
    case Lead::Products: return util::Tr("questions", "Calcula aplicando la regla de los signos: %1");
    case Lead::Combined: return util::Tr("questions", "Calcula respetando la jerarquía de las operaciones: %1");
    case Lead::Sums:
    case Lead::Absolute:
    case Lead::Powers: break;
    }
    //: %1 is an operation with integers, "−3 + (−5) · 2"
    return util::Tr("questions", "Calcula: %1");
}

}  // namespace

// The expression may wrap only before an operator, never between an operator and what follows.
std::string Calculate(Lead lead, const std::string& expression) {
    std::string kept = expression;
    for (const char* op : {" + ", " \u2212 ", " \u00B7 ", " : "}) {
        const std::string from = op;
        const std::string to = from.substr(0, from.size() - 1) + "\u00A0";
        for (std::size_t at = kept.find(from); at != std::string::npos; at = kept.find(from, at + to.size()))
            kept.replace(at, from.size(), to);
    }
    return util::Fill(CalculatePattern(lead), {kept});
}

std::string CalculateKeyLine(const std::string& expression, const std::string& value) {
    return expression + " = " + value;
}

std::string Order(const std::vector<std::int64_t>& numbers) {
    std::vector<std::string> said;
    for (std::int64_t n : numbers) said.push_back(NumberText(n));
    if (numbers.size() == 2) {
        return util::Fill(util::Tr("questions", "Escribe el signo < o > que va entre %1 y %2."), {said[0], said[1]});
    }
    //: %1 lists the numbers, "5, −3, 0 y −8"
    return util::Fill(util::Tr("questions", "Ordena de menor a mayor: %1."), {JoinList(said)});
}

std::string SignedProblemKeyLine(const std::string& operation, const std::string& value, const std::string& answer,
                                 bool no_year_zero) {
    std::string line = operation;
    line.append(" = ").append(value).append(" \u2192 ").append(answer);
    if (no_year_zero) line.append(" ").append(util::Tr("questions", "(no hay año 0)"));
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
