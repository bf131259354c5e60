// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The factorisation of a number: the division ladder with the reason each prime divides, whether
// it is prime, and its factor tree.
#include <stdexcept>

#include "learn/procedure.h"
#include "learn/school/writing.h"
#include "learn/wording/sections.h"
#include "util/translation.h"

namespace learn {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }

// The digits added, "4 + 5".
std::string SumText(const std::vector<int>& digits) {
    std::string out;
    for (const int d : digits) out += (out.empty() ? "" : " + ") + std::to_string(d);
    return out;
}

// A group of digits in a difference: in brackets when it adds more than one.
std::string GroupText(const std::vector<int>& digits) {
    return digits.size() > 1 ? std::string("(").append(SumText(digits)).append(")") : SumText(digits);
}

// The word that joins the last two items of a list where none is true: "2, 3 ni 5".
std::string Nor() {
    //: joins the last two of a list of numbers after a negative: "no es divisible entre 2, 3 ni 5"; keep the spaces
    return util::Tr("factorisation", " ni ");
}

// More divisions than this are summed up in a sentence.
constexpr std::size_t kShownDivisions = 24;

// The sentence that shows a prime is prime, with why only the primes up to the root are tried:
// "Basta probar los primos hasta √97, que está entre 9 y 10 (si 97 = a · b, uno de los dos
// factores no pasa de √97): no es divisible entre 2, 3, 5 ni 7, así que 97 es primo".
std::string PrimeProof(std::int32_t n) {
    const TrialDivision t = TrialDivisions(n);
    if (t.primes.size() <= kListedInFull)
        //: %1 is "los primos hasta √97, que está entre 9 y 10", %2 the number, %3 the primes tried: "2, 3, 5 ni 7"
        return util::Fill(util::Tr("factorisation",
                                   "Basta probar %1 (si %2 = a \u00B7 b, uno de los dos factores no "
                                   "pasa de \u221A%2): no es divisible entre %3, así que %2 es primo."),
                          {PrimesUpToRoot(n), N(n), NumberList(t.primes, Nor())});
    //: %1 is "los primos hasta √9973, que está entre 99 y 100", %2 the number, %3 how many primes were tried,
    //: %4 the largest whole number below the root, %5 the primes shortened: "2, 3, 5, …, 97"
    return util::Fill(util::Tr("factorisation",
                               "Basta probar %1 (si %2 = a \u00B7 b, uno de los dos factores no "
                               "pasa de \u221A%2): ninguno de los %3 primos hasta %4 (%5) lo divide, "
                               "así que %2 es primo."),
                      {PrimesUpToRoot(n), N(n), N(static_cast<std::int64_t>(t.primes.size())), N(t.root_tenths / 10),
                       ShortList(t.primes)});
}

// Every division that tries a prime, in a table; a long one summed up.
void AppendDivisions(Document& d, const TrialDivision& t) {
    Table table;
    table.header = true;
    table.rows.push_back({util::Tr("factorisation", "División"), util::Tr("factorisation", "Cociente"),
                          util::Tr("factorisation", "Resto")});
    for (std::size_t k = 0; k < t.primes.size() && k < kShownDivisions; ++k)
        table.rows.push_back({N(t.n) + " : " + N(t.primes[k]), N(t.n / t.primes[k]), N(t.n % t.primes[k])});
    d.push_back(TableBlock(std::move(table)));
    if (t.primes.size() > kShownDivisions)
        //: %1 is the last prime tried, %2 how many divisions there are
        d.push_back(Text(util::Fill(util::Tr("factorisation", "Y así hasta el %1: %2 divisiones en total."),
                                    {N(t.primes.back()), N(static_cast<std::int64_t>(t.primes.size()))})));
}

}  // namespace

std::string ReasonText(const DivisibilityReason& r) {
    const std::string last(1, std::to_string(r.dividend).back());
    switch (r.rule) {
    case DivisibilityReason::Rule::LastDigitEven:
        //: %1 is the last digit
        return util::Fill(util::Tr("factorisation", "termina en %1, cifra par"), {last});
    case DivisibilityReason::Rule::LastDigitFiveOrZero:
        //: %1 is the last digit, 5 or 0
        return util::Fill(util::Tr("factorisation", "termina en %1"), {last});
    case DivisibilityReason::Rule::DigitSum:
        //: %1 is the digits added, "4 + 5", %2 their sum
        return util::Fill(util::Tr("factorisation", "%1 = %2, múltiplo de 3"), {SumText(r.digits), N(r.value)});
    case DivisibilityReason::Rule::AlternateSums:
        //: %1 and %2 are the alternate digits added, "(1 + 3) − 4", %3 the difference
        return util::Fill(util::Tr("factorisation", "%1 \u2212 %2 = %3, múltiplo de 11"),
                          {GroupText(r.digits), GroupText(r.others), N(r.value)});
    case DivisibilityReason::Rule::ExactDivision:
        //: %1 is a division with its quotient: "91 : 7 = 13"
        return util::Fill(util::Tr("factorisation", "%1, exacta"), {QuotientText(r.dividend, r.prime, r.value)});
    case DivisibilityReason::Rule::IsPrime:
        // Primes below 100 are known from the table of primes; a larger one says why.
        if (r.dividend < 100) return util::Tr("factorisation", "es primo");
        //: %1 is the largest whole number below the root
        return util::Fill(util::Tr("factorisation", "es primo: ningún primo hasta %1 lo divide"), {N(r.value)});
    }
    return {};
}

Document PrimalityWorking(std::int32_t n, Detail detail) {
    if (n < 2) throw std::invalid_argument("PrimalityWorking: n must be 2 or more");
    if (detail == Detail::Brief) return {Text(PrimeProof(n))};
    Document d{Heading(util::Fill(util::Tr("factorisation", "¿Es primo %1?"), {N(n)}))};
    const std::vector<std::int32_t> primes = TrialPrimes(n);
    if (primes.empty()) {
        //: %1 is "los primos hasta √3, que está entre 1 y 2", %2 the number
        d.push_back(
            Text(util::Fill(util::Tr("factorisation", "Solo habría que probar %1, y no hay ninguno: %2 es primo."),
                            {PrimesUpToRoot(n), N(n)})));
        return d;
    }
    //: %1 is "los primos hasta √97, que está entre 9 y 10", %2 the number, %3 the primes: "2, 3, 5 y 7"
    d.push_back(Text(util::Fill(util::Tr("factorisation",
                                         "Basta probar %1 (si %2 = a \u00B7 b, uno de los dos factores "
                                         "no pasa de \u221A%2): %3."),
                                {PrimesUpToRoot(n), N(n), ShortList(primes)})));
    const TrialDivision t = TrialDivisions(n);
    AppendDivisions(d, t);
    if (t.divisor != 0) {
        d.push_back(Formula(N(n) + " = " + TimesText(t.divisor, n / t.divisor)));
        //: %1 is the number, %2 a prime that divides it
        d.push_back(Text(util::Fill(util::Tr("factorisation", "%1 no es primo: %2 lo divide."), {N(n), N(t.divisor)})));
    } else {
        d.push_back(
            Text(util::Fill(util::Tr("factorisation", "Ningún primo hasta \u221A%1 lo divide: %1 es primo."), {N(n)})));
    }
    return d;
}

Document FactorisationWorking(const FactorWork& f) {
    const std::int32_t n = f.n;
    Document d{Heading(util::Fill(util::Tr("factorisation", "Descomposición en factores primos de %1"), {N(n)}))};
    if (n == 0) {
        d.push_back(Text(util::Tr("factorisation",
                                  "0 no tiene descomposición en factores primos: es múltiplo de todos "
                                  "los números (0 = 0 · n para cualquier n).")));
        return d;
    }
    if (n == 1) {
        d.push_back(Text(
            util::Tr("factorisation", "1 no tiene factores primos: no es primo ni compuesto, y no se descompone.")));
        return d;
    }
    if (f.Prime()) {
        d.push_back(Text(
            util::Fill(util::Tr("factorisation", "%1 es primo: solo es divisible entre 1 y entre él mismo."), {N(n)})));
        if (n > 3) d.push_back(Text(PrimeProof(n)));
    }
    d.push_back(Text(util::Tr("factorisation",
                              "Se divide entre el menor primo que lo divide, y se sigue con el "
                              "cociente hasta llegar a 1. A la derecha, por qué es divisible:")));
    Ladder ladder;
    for (const LadderRow& r : f.ladder) ladder.rows.push_back({{N(r.dividend)}, N(r.divisor), ReasonText(ReasonOf(r))});
    ladder.rows.push_back({{"1"}, "", ""});
    d.push_back(LadderBlock(std::move(ladder)));
    if (!f.Prime()) d.push_back(Formula(N(n) + " = " + PowerProductText(f.powers)));
    return d;
}

Document FactorisationSection(std::int32_t n) { return FactorisationWorking(Factorise(n)); }

Document TreeWorking(const FactorWork& f) {
    const std::int32_t n = f.n;
    Document d{Heading(util::Fill(util::Tr("factorisation", "Árbol de factores de %1"), {N(n)}))};
    if (n < 2) {
        d.push_back(Text(
            n == 0 ? util::Tr("factorisation", "0 no tiene árbol de factores: no se descompone en factores primos.")
                   : util::Fill(util::Tr("factorisation", "%1 no tiene árbol de factores: no tiene factores primos."),
                                {N(n)})));
        return d;
    }
    d.push_back(Text(
        f.Prime() ? util::Fill(util::Tr("factorisation", "%1 es primo: su árbol es él solo, en un círculo."), {N(n)})
                  : util::Tr("factorisation",
                             "Cada número se parte en su menor factor primo y el "
                             "cociente; los primos, en un círculo.")));
    d.push_back(TreeBlock(FactorTree(f)));
    return d;
}

Document TreeSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("TreeSection: n must not be negative");
    return TreeWorking(Factorise(n));
}

}  // namespace learn
