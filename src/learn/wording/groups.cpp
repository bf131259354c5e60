// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The m.c.d. and m.c.m. of a group: by the table of prime exponents, by the simultaneous ladder,
// by Euclid's algorithm, and whether the numbers are coprime.
#include <stdexcept>

#include "learn/procedure.h"
#include "learn/school/writing.h"
#include "learn/wording/sections.h"
#include "numbers/arith.h"

namespace learn {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }

std::string Letter(std::size_t k) { return std::string(1, static_cast<char>('a' + k)); }

// "product = value", or the product alone when it is the value already (a single prime).
std::string ProductAndValue(const Powers& powers) {
    const std::string product = PowerProductText(powers), value = NumberText(PowersValue(powers));
    return product == value ? product : product + " = " + value;
}

// The numbers in a function's brackets, "m.c.d.(12, 18, 25)", or "m.c.d. de los 20 números".
std::string OfAll(const std::string& name, const std::vector<std::int32_t>& numbers) {
    return numbers.size() > 6 ? name + " de " + NamesOf(numbers) : Applied(name, numbers);
}

void Append(Document& d, const Document& more) { d.insert(d.end(), more.begin(), more.end()); }

}  // namespace

Document ExponentsWorking(const GroupWork& w) {
    Document d{Heading("m.c.d. y m.c.m. de " + NamesOf(w.numbers))};
    if (!w.table.primes.empty()) {
        d.push_back(Text("Se descompone cada número en factores primos y se anotan los exponentes de cada primo:"));
        Table t;
        t.header = true;
        t.names = true;
        t.rows.push_back({""});
        for (std::int32_t p : w.table.primes) t.rows[0].push_back(N(p));
        for (std::size_t k = 0; k < w.factored.size(); ++k) {
            std::vector<std::string> row{Letter(w.factored[k]) + " = " + N(w.numbers[w.factored[k]])};
            for (int e : w.table.exponents[k]) row.push_back(std::to_string(e));
            t.rows.push_back(std::move(row));
        }
        d.push_back(TableBlock(std::move(t)));
    }
    if (w.zero)
        d.push_back(
            Text("0 no se descompone: es múltiplo de todos los números, así que no cambia el m.c.d.; y el m.c.m. "
                 "es 0, porque el único múltiplo de 0 es 0."));
    if (w.one)
        d.push_back(Text(w.table.primes.empty() ? "1 no tiene ningún factor primo."
                                                : "1 no tiene ningún factor primo: todos sus exponentes son 0."));
    d.push_back(Formula("m.c.d. = factores comunes con el menor exponente = " +
                        (w.common.empty() ? std::string("1 (no hay factores comunes)") : ProductAndValue(w.common))));
    d.push_back(
        Formula(w.zero ? std::string("m.c.m. = 0, porque 0 está entre los números")
                       : "m.c.m. = factores comunes y no comunes con el mayor exponente = " + ProductAndValue(w.all)));
    return d;
}

Document GcdLcmSection(const std::vector<std::int32_t>& numbers) { return ExponentsWorking(GroupOf(numbers)); }

Document SimultaneousWorking(const GroupWork& w) {
    const std::vector<SimultaneousRow> rows = SimultaneousLadder(w.numbers);
    Document d{Heading("Descomposición simultánea de " + NamesOf(w.numbers))};
    d.push_back(
        Text("Se dividen todos a la vez entre el menor primo que divida a alguno; los que no son divisibles se "
             "copian debajo tal cual. Se sigue hasta que todos sean 1:"));
    Ladder ladder;
    for (const SimultaneousRow& r : rows) {
        Ladder::Row row{{}, N(r.prime), r.common ? "divide a todos" : ""};
        for (const std::int32_t v : r.values) row.dividends.push_back(N(v));
        ladder.rows.push_back(std::move(row));
    }
    ladder.rows.push_back({std::vector<std::string>(w.numbers.size(), "1"), "", ""});
    d.push_back(LadderBlock(std::move(ladder)));
    d.push_back(Formula("m.c.d. = producto de los primos que dividen a todos = " +
                        (w.common.empty() ? std::string("1 (ninguno divide a todos)") : ProductAndValue(w.common))));
    d.push_back(Formula("m.c.m. = producto de todos los primos de la derecha = " + ProductAndValue(w.all)));
    return d;
}

Document SimultaneousSection(const std::vector<std::int32_t>& numbers) { return SimultaneousWorking(GroupOf(numbers)); }

Document EuclidWorking(const EuclidWork& w) {
    const std::vector<std::int32_t>& numbers = w.numbers;
    Document d{Heading("m.c.d. de " + NamesOf(numbers) + " por el algoritmo de Euclides")};
    d.push_back(
        Text("Se divide el mayor entre el menor; luego, el divisor entre el resto, hasta que el resto sea 0. "
             "El último divisor es el m.c.d."));
    if (numbers.size() > 2)
        d.push_back(Text("Con más de dos números se va de dos en dos: m.c.d.(a, b, c) = m.c.d.(m.c.d.(a, b), c)."));
    const std::size_t needed = w.PairsNeeded();
    for (std::size_t k = 0; k < needed; ++k) {
        const GcdPair& p = w.pairs[k];
        const std::string pair = Applied("m.c.d.", {p.a, p.b});
        if (p.rows.empty()) {
            d.push_back(Formula(pair + " = " + N(p.a) + ": todo número divide a 0"));
        } else {
            d.push_back(Subheading(pair));
            for (const EuclidRow& r : p.rows) d.push_back(Formula(EuclidLine(r)));
            d.push_back(Formula(pair + " = " + N(p.gcd)));
        }
    }
    if (needed < w.pairs.size())
        d.push_back(Text("El m.c.d. ya es 1, y 1 divide a todos los números: el m.c.d. de " + NamesOf(numbers) +
                         " es 1. No hace falta seguir dividiendo."));
    if (numbers.size() > 2) d.push_back(Formula(OfAll("m.c.d.", numbers) + " = " + N(w.gcd)));

    d.push_back(Subheading("m.c.m. a partir del m.c.d."));
    d.push_back(Text(numbers.size() > 2 ? "m.c.m.(a, b) = a · b : m.c.d.(a, b); con más de dos números se va de dos "
                                          "en dos: m.c.m.(a, b, c) = m.c.m.(m.c.m.(a, b), c)."
                                        : "m.c.m.(a, b) = a · b : m.c.d.(a, b)."));
    for (const LcmLink& link : w.links) {
        const std::vector<std::string> args{NumberText(link.lcm), N(link.next)};
        const std::string pair = Applied("m.c.m.", args);
        if (link.zero) {
            d.push_back(Formula(pair + " = 0: el único múltiplo de 0 es 0"));
            continue;
        }
        d.push_back(Formula(pair + " = " + args[0] + " \u00B7 " + args[1] + " : " + Applied("m.c.d.", args) + " = " +
                            NumberText(link.product) + " : " + N(link.gcd) + " = " + NumberText(link.result)));
    }
    if (w.links.size() + 1 < numbers.size()) d.push_back(Text("Con un 0 entre los números, el m.c.m. es 0."));
    if (numbers.size() > 2) d.push_back(Formula(OfAll("m.c.m.", numbers) + " = " + NumberText(w.lcm)));
    return d;
}

Document EuclidSection(const std::vector<std::int32_t>& numbers) { return EuclidWorking(EuclidOf(numbers)); }

Document CoprimeSection(const std::vector<std::int32_t>& numbers) {
    Document d{Heading("Primos entre sí")};
    const std::string names =
        numbers.size() > 6 ? "Los " + std::to_string(numbers.size()) + " números" : NamesOf(numbers);
    d.push_back(Text(names + " son primos entre sí: su m.c.d. es 1, ningún primo divide a " +
                     (numbers.size() == 2 ? "los dos." : "todos.")));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const std::int32_t g = numbers::Gcd(numbers[i], numbers[j]);
            if (g != 1) {
                d.push_back(Text("No lo son de dos en dos: " + Applied("m.c.d.", {numbers[i], numbers[j]}) + " = " +
                                 N(g) + "."));
                return d;
            }
        }
    if (numbers.size() > 2) d.push_back(Text("Además lo son de dos en dos: el m.c.d. de cada pareja es 1."));
    return d;
}

Document GroupSolution(const std::vector<std::int32_t>& numbers) {
    Document d = ExponentsWorking(GroupOf(numbers));
    Append(d, EuclidWorking(EuclidOf(numbers)));
    return d;
}

}  // namespace learn
