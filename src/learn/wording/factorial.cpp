// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// N! exact, its digits and the zeros at its end.
#include <stdexcept>

#include "learn/procedure.h"
#include "learn/school/writing.h"
#include "util/translation.h"

namespace learn {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }
std::string S(std::int64_t n) { return std::to_string(n); }

// How many zeros N! ends in, and why.
std::string ZerosText(int zeros) {
    if (zeros == 1)
        return util::Tr("factorial",
                        "Termina en 1 cero: cada 0 sale de un 5 y un 2 de los factores, y hay más doses que cincos.");
    //: %1 is how many zeros N! ends in
    return util::Fill(util::Tr("factorial",
                               "Termina en %1 ceros: cada 0 sale de un 5 y un 2 de los factores, y hay "
                               "más doses que cincos."),
                      {S(zeros)});
}

// How the fives among N!'s factors are counted; `powers` is how many powers of 5 count.
std::string FivesText(std::int32_t n, std::size_t powers) {
    std::string pattern;
    if (powers == 1)
        //: %1 is N; ⌊%1/5⌋ is the whole part of N : 5
        pattern = util::Tr("factorial",
                           "Se cuentan los cincos. \u230A%1/5\u230B, la parte entera de %1 : 5, cuenta "
                           "los múltiplos de 5 hasta %1.");
    else if (powers == 2)
        //: %1 is N; ⌊%1/5⌋ is the whole part of N : 5
        pattern = util::Tr("factorial",
                           "Se cuentan los cincos. \u230A%1/5\u230B, la parte entera de %1 : 5, cuenta "
                           "los múltiplos de 5 hasta %1; \u230A%1/25\u230B cuenta los múltiplos de 25, "
                           "que aportan un segundo 5.");
    else
        //: %1 is N; ⌊%1/5⌋ is the whole part of N : 5
        pattern = util::Tr("factorial",
                           "Se cuentan los cincos. \u230A%1/5\u230B, la parte entera de %1 : 5, cuenta "
                           "los múltiplos de 5 hasta %1; \u230A%1/25\u230B cuenta los múltiplos de 25, "
                           "que aportan un segundo 5; y así con las demás potencias de 5.");
    return util::Fill(pattern, {S(n)});
}

}  // namespace

Document FactorialSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("FactorialSection: n must not be negative");
    //: %1 is the number whose factorial is shown
    Document d{Heading(util::Fill(util::Tr("factorial", "%1! exacto"), {N(n)}))};
    if (n > 1000) {
        d.push_back(Text(util::Fill(
            util::Tr("factorial", "El valor exacto se muestra hasta 1000!; %1! tiene todavía más cifras."), {N(n)})));
        return d;
    }
    const std::string digits = ExactFactorial(n);
    d.push_back(Formula(S(n) + "! = " + Grouped(digits)));
    const std::string length = N(static_cast<std::int64_t>(digits.size()));
    d.push_back(Text(digits.size() == 1 ? util::Fill(util::Tr("factorial", "Tiene %1 cifra."), {length})
                                        : util::Fill(util::Tr("factorial", "Tiene %1 cifras."), {length})));
    const std::vector<int> terms = TrailingZeroTerms(n);
    if (terms.empty()) {
        d.push_back(Text(util::Tr("factorial", "No termina en 0: entre sus factores no hay ningún 5.")));
        return d;
    }
    std::string floors, values;
    int zeros = 0;
    std::int64_t power = 5;
    for (int t : terms) {
        if (!floors.empty()) {
            floors += " + ";
            values += " + ";
        }
        floors += "\u230A" + S(n) + "/" + S(power) + "\u230B";
        values += S(t);
        zeros += t;
        power *= 5;
    }
    d.push_back(Text(ZerosText(zeros)));
    d.push_back(Text(FivesText(n, terms.size())));
    d.push_back(Formula(floors + (terms.size() > 1 ? " = " + values : std::string()) + " = " + S(zeros)));
    return d;
}

}  // namespace learn
