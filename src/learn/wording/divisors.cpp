// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The divisors of a number and its multiples.
#include <stdexcept>

#include "learn/procedure.h"
#include "learn/school/writing.h"
#include "learn/wording/sections.h"
#include "util/translation.h"

namespace learn {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }

// The count from the exponents: "(2 + 1) · (2 + 1) = 3 · 3 = 9 divisores".
void AppendCount(Document& d, const DivisorWork& w) {
    // Three strings grow side by side, one term per prime. For 12 = 2² · 3¹, sums becomes "(2 + 1)
    // · (1 + 1)", factors "3 · 2" and product "2² · 3¹".
    const Powers& powers = w.factors.powers;
    std::string sums, factors, product;  // the product with every exponent written, 1 too
    for (const auto& [prime, exponent] : powers) {
        // Chosen before sums is appended to, because an empty sums is what marks the first prime;
        // the same separator then serves all three strings.
        const char* dot = sums.empty() ? "" : " \u00B7 ";
        const std::string plus_one = std::to_string(exponent) + " + 1";
        // A single prime needs no brackets: 8 = 2³ gives "3 + 1 = 4 divisores", and the step with
        // the factors multiplied is left out too.
        sums.append(dot).append(powers.size() > 1 ? "(" + plus_one + ")" : plus_one);
        factors += dot + std::to_string(exponent + 1);
        product += dot + N(prime) + Superscript(exponent);
    }
    //: %1 is the number, %2 its factorisation with every exponent written: "2² · 3¹"
    d.push_back(Text(util::Fill(util::Tr("divisors",
                                         "El número de divisores sale de los exponentes de %1 = %2: se suma "
                                         "1 a cada exponente y se multiplica."),
                                {N(w.factors.n), product})));
    //: %1 is the count worked out, "(2 + 1) · (1 + 1) = 3 · 2", %2 how many divisors there are
    d.push_back(Formula(util::Fill(util::Tr("divisors", "%1 = %2 divisores"),
                                   {sums + (powers.size() > 1 ? " = " + factors : std::string()), N(w.count)})));
}

std::string DivisorSet(const DivisorWork& w) {
    std::vector<std::string> elements;
    for (const std::int32_t v : w.divisors) elements.push_back(N(v));
    return SetText("D", w.factors.n, elements);
}

// The divisors go in pairs whose product is n: in a sentence, or found one by one up to √n.
void AppendPairs(Document& d, const DivisorWork& w, Detail detail) {
    const std::int32_t n = w.factors.n;
    std::vector<std::string> pairs;
    for (const auto& [a, b] : w.Pairs()) pairs.push_back(TimesText(a, b));
    // The brief form puts all the pairs in one sentence and returns; the worked form goes on to
    // give each pair its own formula, such as "2 · 6 = 12".
    if (detail == Detail::Brief) {
        //: %1 is the number, %2 the pairs: "1 · 12, 2 · 6 y 3 · 4"
        d.push_back(Text(
            util::Fill(util::Tr("divisors", "Van por parejas cuyo producto es %1: %2."), {N(n), JoinList(pairs)})));
        return;
    }
    //: %1 is the number, %2 its square root: "√12, que está entre 3 y 4" or "√16 = 4"
    d.push_back(Text(
        util::Fill(util::Tr("divisors", "Van por parejas cuyo producto es %1. Se buscan probando desde 1 hasta %2:"),
                   {N(n), RootText(n)})));
    for (const std::string& pair : pairs) d.push_back(Formula(pair + " = " + N(n)));
}

}  // namespace

// Numbers with a short answer leave early: 1 and the primes get the same text at either level of
// detail. For the rest, detail decides where the pairs go: before the count when worked, as the
// way the divisors are found, and after the set when brief, as a remark on it.
Document DivisorsWorking(const DivisorWork& w, Detail detail) {
    const std::int32_t n = w.factors.n;
    Document d{Heading(util::Fill(util::Tr("divisors", "Divisores de %1"), {N(n)}))};
    if (n == 1) {
        d.push_back(Formula("D(1) = {1}"));
        d.push_back(Text(util::Tr("divisors", "1 tiene un solo divisor: él mismo.")));
        return d;
    }
    if (w.factors.Prime()) {
        d.push_back(
            Text(util::Fill(util::Tr("divisors", "%1 es primo: solo tiene dos divisores, 1 y él mismo."), {N(n)})));
        d.push_back(Formula(DivisorSet(w)));
        return d;
    }
    if (detail == Detail::Worked) AppendPairs(d, w, detail);
    AppendCount(d, w);
    // Only the brief form is cut short. The count has already been explained by then, and
    // returning here drops the pairs as well as the set.
    if (detail == Detail::Brief && w.count > kMaxDivisorsListed) {
        d.push_back(Text(util::Tr("divisors", "Son demasiados para escribirlos todos aquí.")));
        return d;
    }
    d.push_back(Formula(DivisorSet(w)));
    // Past 16 divisors the sentence of pairs is left out: 12 has 6 divisors and gets it, 360 has
    // 24 and does not.
    if (detail == Detail::Brief && w.count <= 16) AppendPairs(d, w, detail);
    return d;
}

Document DivisorsSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("DivisorsSection: n must not be negative");
    // 0 is answered here, before DivisorsOf, because every number except 0 divides it and there is
    // no finite list to work out.
    if (n == 0) {
        return {Heading(util::Fill(util::Tr("divisors", "Divisores de %1"), {"0"})),
                Text(util::Tr("divisors",
                              "Todo número distinto de 0 es divisor de 0 (0 = n · 0): 0 tiene infinitos divisores."))};
    }
    return DivisorsWorking(DivisorsOf(n), Detail::Brief);
}

Document MultiplesSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("MultiplesSection: n must not be negative");
    Document d{Heading(util::Fill(util::Tr("divisors", "Múltiplos de %1"), {N(n)}))};
    // Without this case the loop below would list 0 eleven times and end in an ellipsis, as if
    // more multiples followed.
    if (n == 0) {
        d.push_back(Formula("M(0) = {0}"));
        d.push_back(Text(util::Tr("divisors", "El único múltiplo de 0 es 0: 0 · n = 0 para cualquier n.")));
        return d;
    }
    d.push_back(Text(util::Fill(
        util::Tr("divisors", "Se obtienen multiplicando %1 por 0, 1, 2, 3…, y no se acaban nunca. Los primeros:"),
        {N(n)})));
    std::vector<std::string> elements;
    // k is 64-bit so that the product is too: for n = 2147483647 the last multiple is 21474836470,
    // beyond 32 bits. Both ends count, so there are eleven multiples: 0, 7, …, 70 for 7.
    for (std::int64_t k = 0; k <= 10; ++k) elements.push_back(N(k * n));
    // The ellipsis goes in as one more element, so SetText receives it in last place, after the
    // multiples.
    elements.push_back("\u2026");
    d.push_back(Formula(SetText("M", n, elements)));
    return d;
}

}  // namespace learn
