// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole Procedimiento for the board: the operations asked, N's working, then the series',
// each worked out once.
#include "learn/procedure.h"

#include <algorithm>
#include <optional>

#include "learn/combined.h"
#include "learn/school/writing.h"
#include "learn/wording/sections.h"
#include "util/translation.h"

namespace learn {

namespace {

void Append(Document& d, const Document& section) { d.insert(d.end(), section.begin(), section.end()); }

// Every section on N reads the one FactorWork, so N is factorised once however many sections use
// it; the order of the calls is the order on the page.
void AppendNumber(Document& d, const FactorWork& factors, const std::vector<int>& bases) {
    const std::int32_t n = factors.n;
    Append(d, FactorisationWorking(factors));
    // Every whole number divides 0, so 0 has no finite list of divisors: it takes its own section
    // and DivisorsOf is not called for it.
    Append(d, n == 0 ? DivisorsSection(0) : DivisorsWorking(DivisorsOf(factors), Detail::Brief));
    Append(d, MultiplesSection(n));
    d.push_back(Heading(util::Fill(util::Tr("procedure", "Cambio de base de %1"), {NumberText(n)})));
    //: %1 is a base: "En base 2"
    const std::string in_base = util::Tr("procedure", "En base %1");
    // The true makes each title a part, a subheading under the heading just pushed.
    for (int base : bases)
        Append(d, BaseWorking(ChangeOfBase(n, base), {util::Fill(in_base, {std::to_string(base)}), true}));
    const bool binary = std::find(bases.begin(), bases.end(), 2) != bases.end();
    const bool grouped =
        std::find_if(bases.begin(), bases.end(), [](int b) { return b == 8 || b == 16; }) != bases.end();
    // Grouping bits needs base 2 together with 8 or 16. Below 8 the bits fit in one group: 7 is
    // 111, while 8 is 1 000, which gives 10 in base 8.
    if (binary && grouped && n >= 8) Append(d, BitGroupsWorking(n, bases, true));
}

// The caller passes at least two numbers.
void AppendSeries(Document& d, const std::vector<std::int32_t>& series) {
    const GroupWork group = GroupOf(series);
    Append(d, ExponentsWorking(group));
    // The simultaneous ladder takes only numbers from 1 up, so a series with a 0 skips it, as does
    // one of more than five numbers; the exponents and Euclid are still shown.
    if (series.size() <= 5 && !group.zero) Append(d, SimultaneousWorking(group));
    Append(d, EuclidWorking(EuclidOf(series)));
    if (group.gcd == 1) Append(d, CoprimeSection(series));
}

}  // namespace

Document Procedure(const Board& board, const Asked& asked) {
    Document d;
    // An expression that is empty or only spaces and tabs finds no other character and adds no
    // section.
    if (asked.expression.find_first_not_of(" \t") != std::string::npos) {
        Append(d, CombinedSection(asked.expression, asked.one_per_line));
        Append(d, NumberLineSection(asked.expression, asked.one_per_line));
    }
    if (!board.expression.empty()) {
        Append(d,
               CombinedWorking(board.expression, asked.one_per_line,
                               util::Tr("procedure", "Operaciones combinadas: la operaci\u00F3n de la calculadora")));
        Append(d, CalculatorNote(board.expression, board.calculator));
        Append(d, NumberLineSection(board.expression, asked.one_per_line));
    }
    std::optional<FactorWork> factors;
    // Tests that there is a number, not that it differs from 0: an N of 0 is still worked out.
    if (board.n) factors = Factorise(*board.n);
    if (factors) {
        AppendNumber(d, *factors, board.DisplayBases());
    } else {
        d.push_back(Heading(util::Tr("procedure", "Número")));
        //: N is the name of the number's field in the main window
        d.push_back(Text(util::Tr("procedure",
                                  "Escribe un número en N, o elige uno de la serie, para ver cómo se "
                                  "descompone y cómo se escribe en cada base.")));
    }
    if (board.series.size() >= 2) {
        AppendSeries(d, board.series);
    } else {
        d.push_back(Heading(util::Tr("procedure", "m.c.d. y m.c.m. de la serie")));
        d.push_back(Text(util::Tr(
            "procedure", "Añade al menos dos números a la serie para ver cómo se calculan su m.c.d. y su m.c.m.")));
    }
    // Tested again, not joined to the block above, because the factorial and the tree come after
    // the series; they reuse the same factors.
    if (factors) {
        Append(d, FactorialSection(factors->n));
        Append(d, TreeWorking(*factors));
    }
    return d;
}

}  // namespace learn
