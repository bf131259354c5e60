// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The factorisation of a number: the division ladder with the reason each prime divides, whether
// it is prime, and its factor tree.
#include <stdexcept>

#include "learn/procedure.h"
#include "learn/school/writing.h"
#include "learn/wording/sections.h"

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

// More divisions than this are summed up in a sentence.
constexpr std::size_t kShownDivisions = 24;

// Why only the primes up to the root: "Basta probar los primos hasta √97, que está entre 9 y 10
// (si 97 = a · b, uno de los dos factores no pasa de √97)".
std::string UpToTheRoot(std::int32_t n) {
    return "Basta probar " + PrimesUpToRoot(n) + " (si " + N(n) +
           " = a \u00B7 b, uno de los dos factores no pasa de \u221A" + N(n) + ")";
}

// The sentence that shows a prime is prime.
std::string PrimeProof(std::int32_t n) {
    const TrialDivision t = TrialDivisions(n);
    const std::string none = t.primes.size() <= kListedInFull
                                 ? "no es divisible entre " + NumberList(t.primes, " ni ")
                                 : "ninguno de los " + N(static_cast<std::int64_t>(t.primes.size())) +
                                       " primos hasta " + N(t.root_tenths / 10) + " (" + ShortList(t.primes) +
                                       ") lo divide";
    return UpToTheRoot(n) + ": " + none + ", así que " + N(n) + " es primo.";
}

// Every division that tries a prime, in a table; a long one summed up.
void AppendDivisions(Document& d, const TrialDivision& t) {
    Table table;
    table.header = true;
    table.rows.push_back({"División", "Cociente", "Resto"});
    for (std::size_t k = 0; k < t.primes.size() && k < kShownDivisions; ++k)
        table.rows.push_back({N(t.n) + " : " + N(t.primes[k]), N(t.n / t.primes[k]), N(t.n % t.primes[k])});
    d.push_back(TableBlock(std::move(table)));
    if (t.primes.size() > kShownDivisions)
        d.push_back(Text("Y así hasta el " + N(t.primes.back()) + ": " + N(static_cast<std::int64_t>(t.primes.size())) +
                         " divisiones en total."));
}

}  // namespace

std::string ReasonText(const DivisibilityReason& r) {
    const char last = std::to_string(r.dividend).back();
    switch (r.rule) {
    case DivisibilityReason::Rule::LastDigitEven: return std::string("termina en ") + last + ", cifra par";
    case DivisibilityReason::Rule::LastDigitFiveOrZero: return std::string("termina en ") + last;
    case DivisibilityReason::Rule::DigitSum: return SumText(r.digits) + " = " + N(r.value) + ", múltiplo de 3";
    case DivisibilityReason::Rule::AlternateSums:
        return GroupText(r.digits) + " \u2212 " + GroupText(r.others) + " = " + N(r.value) + ", múltiplo de 11";
    case DivisibilityReason::Rule::ExactDivision: return QuotientText(r.dividend, r.prime, r.value) + ", exacta";
    case DivisibilityReason::Rule::IsPrime:
        // Primes below 100 are known from the table of primes; a larger one says why.
        return r.dividend < 100 ? std::string("es primo") : "es primo: ningún primo hasta " + N(r.value) + " lo divide";
    }
    return {};
}

Document PrimalityWorking(std::int32_t n, Detail detail) {
    if (n < 2) throw std::invalid_argument("PrimalityWorking: n must be 2 or more");
    if (detail == Detail::Brief) return {Text(PrimeProof(n))};
    Document d{Heading("\u00BFEs primo " + N(n) + "?")};
    const std::vector<std::int32_t> primes = TrialPrimes(n);
    if (primes.empty()) {
        d.push_back(Text("Solo habría que probar " + PrimesUpToRoot(n) + ", y no hay ninguno: " + N(n) + " es primo."));
        return d;
    }
    d.push_back(Text(UpToTheRoot(n) + ": " + ShortList(primes) + "."));
    const TrialDivision t = TrialDivisions(n);
    AppendDivisions(d, t);
    if (t.divisor != 0) {
        d.push_back(Formula(N(n) + " = " + TimesText(t.divisor, n / t.divisor)));
        d.push_back(Text(N(n) + " no es primo: " + N(t.divisor) + " lo divide."));
    } else {
        d.push_back(Text("Ningún primo hasta \u221A" + N(n) + " lo divide: " + N(n) + " es primo."));
    }
    return d;
}

Document FactorisationWorking(const FactorWork& f) {
    const std::int32_t n = f.n;
    Document d{Heading("Descomposición en factores primos de " + N(n))};
    if (n == 0) {
        d.push_back(
            Text("0 no tiene descomposición en factores primos: es múltiplo de todos los números "
                 "(0 = 0 · n para cualquier n)."));
        return d;
    }
    if (n == 1) {
        d.push_back(Text("1 no tiene factores primos: no es primo ni compuesto, y no se descompone."));
        return d;
    }
    if (f.Prime()) {
        d.push_back(Text(N(n) + " es primo: solo es divisible entre 1 y entre él mismo."));
        if (n > 3) d.push_back(Text(PrimeProof(n)));
    }
    d.push_back(
        Text("Se divide entre el menor primo que lo divide, y se sigue con el cociente hasta llegar a 1. "
             "A la derecha, por qué es divisible:"));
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
    Document d{Heading("Árbol de factores de " + N(n))};
    if (n < 2) {
        d.push_back(Text(n == 0 ? "0 no tiene árbol de factores: no se descompone en factores primos."
                                : N(n) + " no tiene árbol de factores: no tiene factores primos."));
        return d;
    }
    d.push_back(Text(f.Prime()
                         ? N(n) + " es primo: su árbol es él solo, en un círculo."
                         : "Cada número se parte en su menor factor primo y el cociente; los primos, en un círculo."));
    d.push_back(TreeBlock(FactorTree(f)));
    return d;
}

Document TreeSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("TreeSection: n must not be negative");
    return TreeWorking(Factorise(n));
}

}  // namespace learn
