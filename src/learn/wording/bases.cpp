// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Changes of base: the successive divisions, the digits read back as a sum of powers, and the
// grouping of bits between bases 2, 8 and 16.
#include <algorithm>
#include <stdexcept>

#include "learn/procedure.h"
#include "learn/school/writing.h"
#include "learn/wording/sections.h"
#include "numbers/notation.h"
#include "util/translation.h"

namespace learn {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }
std::string S(std::int64_t n) { return std::to_string(n); }

Block TitleBlock(const Title& title) { return title.part ? Subheading(title.text) : Heading(title.text); }

}  // namespace

std::string PowerSumText(const BaseWork& w) {
    std::string terms, values;
    for (const PlaceTerm& t : w.terms) {
        if (!terms.empty()) {
            terms += " + ";
            values += " + ";
        }
        terms += S(t.value) + "\u00B7" + S(w.base) + Superscript(t.power);
        values += N(t.worth);
    }
    return w.terms.size() == 1 ? terms + " = " + N(w.n) : terms + " = " + values + " = " + N(w.n);
}

std::string PowerSum(std::int32_t n, int base) { return PowerSumText(ChangeOfBase(n, base)); }

Document BaseWorking(const BaseWork& w, const Title& title) {
    Document d{TitleBlock(title)};
    //: %1 is the base
    d.push_back(Text(
        util::Fill(util::Tr("bases", "Se divide entre %1 una y otra vez, hasta que el cociente sea 0:"), {S(w.base)})));
    Table t;
    t.header = true;
    t.rows.push_back({util::Tr("bases", "Dividendo"), util::Tr("bases", "Cociente"), util::Tr("bases", "Resto")});
    for (const DivisionRow& r : w.divisions) {
        std::string remainder = S(r.remainder);
        if (r.remainder > 9) remainder += std::string(" (") + numbers::DigitChar(r.remainder) + ")";
        t.rows.push_back({N(r.dividend), N(r.quotient), remainder});
    }
    d.push_back(TableBlock(std::move(t)));
    //: %1 is the number, %2 the base, %3 its digits in that base
    d.push_back(Text(
        util::Fill(util::Tr("bases", "Las cifras son los restos, leídos del último al primero: %1 en base %2 es %3."),
                   {N(w.n), S(w.base), w.digits})));
    //: %1 is the digits' values added up: "1·2³ + 1·2¹ = 8 + 2 = 10"
    d.push_back(Formula(util::Fill(util::Tr("bases", "Comprobación: %1"), {PowerSumText(w)})));
    return d;
}

Document BaseSection(std::int32_t n, int base) {
    //: %1 is the number, %2 the base
    return BaseWorking(ChangeOfBase(n, base), {util::Fill(util::Tr("bases", "%1 en base %2"), {N(n), S(base)})});
}

Document FromBaseWorking(const BaseWork& w) {
    const std::string b = S(w.base);
    //: %1 is the digits, %2 their base
    Document d{Heading(util::Fill(util::Tr("bases", "%1 en base %2 a base 10"), {w.digits, b}))};
    //: %1 is the base
    d.push_back(Text(util::Fill(util::Tr("bases",
                                         "Cada dígito se multiplica por la potencia de %1 que le toca según "
                                         "su lugar, empezando por la derecha con %1⁰ = 1, y se suma:"),
                                {b})));
    //: %1 is a digit written with a letter, %2 its value: "A vale 10"
    const std::string worth = util::Tr("bases", "%1 vale %2");
    std::vector<std::string> letters;  // the value of each digit written with a letter, once
    for (const PlaceTerm& t : w.terms) {
        const std::string value = util::Fill(worth, {std::string(1, t.digit), S(t.value)});
        if (t.value > 9 && std::find(letters.begin(), letters.end(), value) == letters.end()) letters.push_back(value);
    }
    //: %1 is the base, %2 the values of its letters: "A vale 10 y F vale 15"
    if (!letters.empty()) d.push_back(Text(util::Fill(util::Tr("bases", "En base %1, %2."), {b, JoinList(letters)})));
    d.push_back(Formula(PowerSumText(w)));
    return d;
}

Document BitGroupsWorking(std::int32_t n, const std::vector<int>& bases, bool part) {
    if (n < 0) throw std::invalid_argument("BitGroupsSection: n must not be negative");
    std::vector<int> shown;
    for (const int b : {8, 16})
        if (std::find(bases.begin(), bases.end(), b) != bases.end()) shown.push_back(b);
    const std::string binary = ChangeOfBase(n, 2).digits;
    std::string title;
    if (shown.size() == 2)
        title = util::Tr("bases", "De base 2 a base 8 y a base 16, agrupando cifras");
    else
        //: %1 is 8 or 16
        title =
            util::Fill(util::Tr("bases", "De base 2 a base %1, agrupando cifras"), {S(shown.empty() ? 8 : shown[0])});
    Document d{TitleBlock({title, part})};
    //: %1 is the number's digits in base 2
    d.push_back(Text(util::Fill(util::Tr("bases",
                                         "Las cifras de %1 en base 2 se agrupan desde la derecha; el grupo de "
                                         "la izquierda se completa con ceros si le faltan cifras."),
                                {binary})));
    for (const int base : shown) {
        const int bits = base == 8 ? 3 : 4;
        //: %1 is 8 or 16, %2 the same as a power of 2 ("2³"), %3 how many binary digits make a group
        d.push_back(Text(util::Fill(util::Tr("bases",
                                             "Como %1 = %2, cada grupo de %3 cifras binarias da una cifra en "
                                             "base %1:"),
                                    {S(base), std::string("2").append(Superscript(bits)), S(bits)})));
        Table t;
        t.rows.resize(2);
        for (const BitGroup& g : BitGroups(n, bits)) {
            t.rows[0].push_back(g.bits);
            t.rows[1].push_back(std::string(1, g.digit));
        }
        d.push_back(TableBlock(std::move(t)));
        //: %1 is the digits in base 2, %2 the digits in base %3
        d.push_back(Formula(util::Fill(util::Tr("bases", "%1 en base 2 = %2 en base %3"),
                                       {binary, ChangeOfBase(n, base).digits, S(base)})));
    }
    return d;
}

Document BitGroupsSection(std::int32_t n, const std::vector<int>& bases) { return BitGroupsWorking(n, bases, false); }

}  // namespace learn
