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
    d.push_back(Text("Se divide entre " + S(w.base) + " una y otra vez, hasta que el cociente sea 0:"));
    Table t;
    t.header = true;
    t.rows.push_back({"Dividendo", "Cociente", "Resto"});
    for (const DivisionRow& r : w.divisions) {
        std::string remainder = S(r.remainder);
        if (r.remainder > 9) remainder += std::string(" (") + numbers::DigitChar(r.remainder) + ")";
        t.rows.push_back({N(r.dividend), N(r.quotient), remainder});
    }
    d.push_back(TableBlock(std::move(t)));
    d.push_back(Text("Las cifras son los restos, leídos del último al primero: " + N(w.n) + " en base " + S(w.base) +
                     " es " + w.digits + "."));
    d.push_back(Formula("Comprobación: " + PowerSumText(w)));
    return d;
}

Document BaseSection(std::int32_t n, int base) {
    return BaseWorking(ChangeOfBase(n, base), {N(n) + " en base " + S(base)});
}

Document FromBaseWorking(const BaseWork& w) {
    const std::string b = S(w.base);
    Document d{Heading(w.digits + " en base " + b + " a base 10")};
    d.push_back(Text("Cada dígito se multiplica por la potencia de " + b +
                     " que le toca según su lugar, empezando por la derecha con " + b + "⁰ = 1, y se suma:"));
    std::vector<std::string> letters;  // the value of each digit written with a letter, once
    for (const PlaceTerm& t : w.terms) {
        const std::string value = std::string(1, t.digit) + " vale " + S(t.value);
        if (t.value > 9 && std::find(letters.begin(), letters.end(), value) == letters.end()) letters.push_back(value);
    }
    if (!letters.empty()) d.push_back(Text("En base " + b + ", " + JoinList(letters) + "."));
    d.push_back(Formula(PowerSumText(w)));
    return d;
}

Document BitGroupsWorking(std::int32_t n, const std::vector<int>& bases, bool part) {
    if (n < 0) throw std::invalid_argument("BitGroupsSection: n must not be negative");
    std::vector<int> shown;
    for (const int b : {8, 16})
        if (std::find(bases.begin(), bases.end(), b) != bases.end()) shown.push_back(b);
    const std::string binary = ChangeOfBase(n, 2).digits;
    Document d{
        TitleBlock({shown.size() == 2 ? "De base 2 a base 8 y a base 16, agrupando cifras"
                                      : "De base 2 a base " + S(shown.empty() ? 8 : shown[0]) + ", agrupando cifras",
                    part})};
    d.push_back(Text("Las cifras de " + binary +
                     " en base 2 se agrupan desde la derecha; el grupo de la izquierda "
                     "se completa con ceros si le faltan cifras."));
    for (const int base : shown) {
        const int bits = base == 8 ? 3 : 4;
        d.push_back(Text("Como " + S(base) + " = 2" + Superscript(bits) + ", cada grupo de " + S(bits) +
                         " cifras binarias da una cifra en base " + S(base) + ":"));
        Table t;
        t.rows.resize(2);
        for (const BitGroup& g : BitGroups(n, bits)) {
            t.rows[0].push_back(g.bits);
            t.rows[1].push_back(std::string(1, g.digit));
        }
        d.push_back(TableBlock(std::move(t)));
        d.push_back(Formula(binary + " en base 2 = " + ChangeOfBase(n, base).digits + " en base " + S(base)));
    }
    return d;
}

Document BitGroupsSection(std::int32_t n, const std::vector<int>& bases) { return BitGroupsWorking(n, bases, false); }

}  // namespace learn
