// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The m.c.d. and m.c.m. of a group: by the table of prime exponents, by the simultaneous ladder,
// by Euclid's algorithm, and whether the numbers are coprime.
#include <stdexcept>

#include "learn/procedure.h"
#include "learn/school/writing.h"
#include "learn/wording/sections.h"
#include "numbers/arith.h"
#include "util/translation.h"

namespace learn {

namespace {

// Turns arithmetic already worked out for a list of integers into school-style pages, built as a
// sequence of headings, text, tables, ladders and formulas. The Working functions word a prepared
// GroupWork or EuclidWork, while most Section functions take the bare numbers, compute that work
// with GroupOf or EuclidOf and hand it on. Blocks appear on the page in the order they are pushed,
// so each method's statements follow the order of the explanation. Nothing is kept between calls:
// each method fills a Document of its own or one passed by reference.
std::string N(std::int64_t n) { return NumberText(n); }

// Names a number by its place in the list: 0 gives "a", 2 gives "c". k has to stay below 26, since
// larger values run past "z".
std::string Letter(std::size_t k) { return std::string(1, static_cast<char>('a' + k)); }

// "product = value", or the product alone when it is the value already (a single prime).
std::string ProductAndValue(const Powers& powers) {
    const std::string product = PowerProductText(powers), value = NumberText(PowersValue(powers));
    return product == value ? product : product + " = " + value;
}

// The numbers in the m.c.d.'s brackets, "m.c.d.(12, 18, 25)", or "m.c.d. de los 20 números".
std::string GcdOfAll(const std::vector<std::int32_t>& numbers) {
    //: %1 names many numbers: "los 20 números"
    if (numbers.size() > 6) return util::Fill(util::Tr("groups", "m.c.d. de %1"), {NamesOf(numbers)});
    return Applied(util::Tr("writing", "m.c.d."), numbers);
}

// The same for the m.c.m.
std::string LcmOfAll(const std::vector<std::int32_t>& numbers) {
    //: %1 names many numbers: "los 20 números"
    if (numbers.size() > 6) return util::Fill(util::Tr("groups", "m.c.m. de %1"), {NamesOf(numbers)});
    return Applied(util::Tr("writing", "m.c.m."), numbers);
}

// d and more have to be different documents, because a container may not insert a range of its own
// elements into itself.
void Append(Document& d, const Document& more) { d.insert(d.end(), more.begin(), more.end()); }

}  // namespace

// For 12 and 18 the table leads to m.c.d. = 2 · 3 = 6 and m.c.m. = 2² · 3² = 36. The notes on 0
// and 1 come between the table and the results because they explain numbers the table leaves out
// or shows with no exponents.
Document ExponentsWorking(const GroupWork& w) {
    //: %1 names the numbers: "12, 18 y 25", "los 20 números"
    Document d{Heading(util::Fill(util::Tr("groups", "m.c.d. y m.c.m. de %1"), {NamesOf(w.numbers)}))};
    // With no primes at all, as for a list of ones, the table would have only a column of names,
    // so it is left out together with its introduction.
    if (!w.table.primes.empty()) {
        d.push_back(Text(util::Tr(
            "groups", "Se descompone cada número en factores primos y se anotan los exponentes de cada primo:")));
        Table t;
        t.header = true;
        t.names = true;
        // The empty corner cell stands above the names column. It keeps each prime, added next,
        // over its own column of exponents.
        t.rows.push_back({""});
        for (std::int32_t p : w.table.primes) t.rows[0].push_back(N(p));
        // k counts table rows, not numbers: factored[k] is the position in w.numbers, and
        // exponents[k] belongs to the same row. Taking the letter from that position keeps it tied
        // to the original list, so if the second of three numbers has no row, the names shown are
        // a and c.
        for (std::size_t k = 0; k < w.factored.size(); ++k) {
            std::vector<std::string> row{Letter(w.factored[k]) + " = " + N(w.numbers[w.factored[k]])};
            for (int e : w.table.exponents[k]) row.push_back(std::to_string(e));
            t.rows.push_back(std::move(row));
        }
        d.push_back(TableBlock(std::move(t)));
    }
    if (w.zero)
        d.push_back(
            Text(util::Tr("groups",
                          "0 no se descompone: es múltiplo de todos los números, así que no cambia el m.c.d.; y "
                          "el m.c.m. es 0, porque el único múltiplo de 0 es 0.")));
    // The longer wording speaks of exponents, which makes sense only when the table above has been
    // shown.
    if (w.one)
        d.push_back(Text(w.table.primes.empty()
                             ? util::Tr("groups", "1 no tiene ningún factor primo.")
                             : util::Tr("groups", "1 no tiene ningún factor primo: todos sus exponentes son 0.")));
    // A product with no factors is worth 1, but there is nothing to print for it, so this case
    // gets its own sentence.
    if (w.common.empty())
        d.push_back(Formula(util::Tr("groups",
                                     "m.c.d. = factores comunes con el menor exponente = 1 (no hay factores "
                                     "comunes)")));
    else
        //: %1 is the product of the common primes and its value: "2 · 3 = 6"
        d.push_back(Formula(util::Fill(util::Tr("groups", "m.c.d. = factores comunes con el menor exponente = %1"),
                                       {ProductAndValue(w.common)})));
    // A 0 decides the m.c.m. by itself, so w.all is not used here even if the other numbers have
    // primes.
    if (w.zero)
        d.push_back(Formula(util::Tr("groups", "m.c.m. = 0, porque 0 está entre los números")));
    else
        //: %1 is the product of all the primes and its value: "2² · 3² · 5 = 180"
        d.push_back(
            Formula(util::Fill(util::Tr("groups", "m.c.m. = factores comunes y no comunes con el mayor exponente = %1"),
                               {ProductAndValue(w.all)})));
    return d;
}

Document GcdLcmSection(const std::vector<std::int32_t>& numbers) { return ExponentsWorking(GroupOf(numbers)); }

// For 12 and 18 the primes on the right are 2, 2, 3, 3. The first 2 and the first 3 divide both
// numbers, giving m.c.d. 6, and all four give m.c.m. 36. The numbers should be 1 or more: there is
// no wording for a 0, which no division brings down to 1.
Document SimultaneousWorking(const GroupWork& w) {
    const std::vector<SimultaneousRow> rows = SimultaneousLadder(w.numbers);
    //: %1 names the numbers: "12, 18 y 25", "los 20 números"
    Document d{Heading(util::Fill(util::Tr("groups", "Descomposición simultánea de %1"), {NamesOf(w.numbers)}))};
    d.push_back(Text(util::Tr("groups",
                              "Se dividen todos a la vez entre el menor primo que divida a alguno; los que no son "
                              "divisibles se copian debajo tal cual. Se sigue hasta que todos sean 1:")));
    //: beside a prime of the ladder that divides every number
    const std::string all = util::Tr("groups", "divide a todos");
    Ladder ladder;
    for (const SimultaneousRow& r : rows) {
        Ladder::Row row{{}, N(r.prime), r.common ? all : ""};
        for (const std::int32_t v : r.values) row.dividends.push_back(N(v));
        ladder.rows.push_back(std::move(row));
    }
    // The rows hold the numbers still to be divided, so the closing line of ones is added here,
    // one for each number, with no prime beside it.
    ladder.rows.push_back({std::vector<std::string>(w.numbers.size(), "1"), "", ""});
    d.push_back(LadderBlock(std::move(ladder)));
    // Both results come from w, not from the rows above, so w has to describe the same numbers as
    // the ladder. They agree because multiplying the ladder's primes gives each prime its highest
    // exponent.
    if (w.common.empty())
        d.push_back(Formula(util::Tr("groups",
                                     "m.c.d. = producto de los primos que dividen a todos = 1 (ninguno "
                                     "divide a todos)")));
    else
        //: %1 is the product of the primes and its value: "2 · 3 = 6"
        d.push_back(Formula(util::Fill(util::Tr("groups", "m.c.d. = producto de los primos que dividen a todos = %1"),
                                       {ProductAndValue(w.common)})));
    //: %1 is the product of the primes and its value: "2² · 3² · 5 = 180"
    d.push_back(Formula(util::Fill(util::Tr("groups", "m.c.m. = producto de todos los primos de la derecha = %1"),
                                   {ProductAndValue(w.all)})));
    return d;
}

Document SimultaneousSection(const std::vector<std::int32_t>& numbers) { return SimultaneousWorking(GroupOf(numbers)); }

namespace {

// Euclid's divisions, pair by pair, up to the m.c.d. of all the numbers.
void EuclidGcd(Document& d, const EuclidWork& w) {
    const std::vector<std::int32_t>& numbers = w.numbers;
    const std::string gcd = util::Tr("writing", "m.c.d.");
    // Can be less than the number of pairs: once the running m.c.d. is 1, later numbers cannot
    // change it. For 4, 9 and 6 the first pair already gives 1, so the pair (1, 6) need not be
    // shown.
    const std::size_t needed = w.PairsNeeded();
    for (std::size_t k = 0; k < needed; ++k) {
        const GcdPair& p = w.pairs[k];
        const std::string pair = Applied(gcd, {p.a, p.b});
        // A pair without divisions is one whose second number is 0, so its m.c.d. is the first
        // number and there is no last divisor to point to.
        if (p.rows.empty()) {
            //: %1 is "m.c.d.(a, 0)", %2 is a
            d.push_back(Formula(util::Fill(util::Tr("groups", "%1 = %2: todo número divide a 0"), {pair, N(p.a)})));
        } else {
            d.push_back(Subheading(pair));
            for (const EuclidRow& r : p.rows) d.push_back(Formula(EuclidLine(r)));
            d.push_back(Formula(pair + " = " + N(p.gcd)));
        }
    }
    // Explains why some numbers never appear in the divisions above.
    if (needed < w.pairs.size())
        //: %1 names the numbers: "12, 18 y 25", "los 20 números"
        d.push_back(Text(util::Fill(util::Tr("groups",
                                             "El m.c.d. ya es 1, y 1 divide a todos los números: el m.c.d. "
                                             "de %1 es 1. No hace falta seguir dividiendo."),
                                    {NamesOf(numbers)})));
    // With two numbers the single pair has already stated this result.
    if (numbers.size() > 2) d.push_back(Formula(GcdOfAll(numbers) + " = " + N(w.gcd)));
}

// The m.c.m. from the m.c.d., pair by pair.
void EuclidLcm(Document& d, const EuclidWork& w) {
    const std::vector<std::int32_t>& numbers = w.numbers;
    d.push_back(Subheading(util::Tr("groups", "m.c.m. a partir del m.c.d.")));
    d.push_back(Text(numbers.size() > 2
                         ? util::Tr("groups",
                                    "m.c.m.(a, b) = a · b : m.c.d.(a, b); con más de dos números se va de "
                                    "dos en dos: m.c.m.(a, b, c) = m.c.m.(m.c.m.(a, b), c).")
                         : util::Tr("groups", "m.c.m.(a, b) = a · b : m.c.d.(a, b).")));
    const std::string gcd = util::Tr("writing", "m.c.d."), lcm = util::Tr("writing", "m.c.m.");
    // Each link joins the m.c.m. so far with the next number. For 4, 6 and 10: 4 · 6 : 2 = 24 : 2
    // = 12, then 12 · 10 : 2 = 120 : 2 = 60.
    for (const LcmLink& link : w.links) {
        // The running m.c.m. goes straight to NumberText, as do the product and the result below,
        // so that its type is not forced into the std::int64_t that N takes.
        const std::vector<std::string> args{NumberText(link.lcm), N(link.next)};
        const std::string pair = Applied(lcm, args);
        // The general formula is skipped for a 0: for the pair (0, 0) it would mean dividing by an
        // m.c.d. of 0.
        if (link.zero) {
            //: %1 is "m.c.m.(a, 0)"
            d.push_back(Formula(util::Fill(util::Tr("groups", "%1 = 0: el único múltiplo de 0 es 0"), {pair})));
            continue;
        }
        d.push_back(Formula(pair + " = " + args[0] + " \u00B7 " + args[1] + " : " + Applied(gcd, args) + " = " +
                            NumberText(link.product) + " : " + N(link.gcd) + " = " + NumberText(link.result)));
    }
    // n numbers need n - 1 links, so fewer means the chain ended early at a 0, as when 4, 0, 6 has
    // a single link. Adding 1 on the left avoids subtracting from an unsigned size.
    if (w.links.size() + 1 < numbers.size())
        d.push_back(Text(util::Tr("groups", "Con un 0 entre los números, el m.c.m. es 0.")));
    if (numbers.size() > 2) d.push_back(Formula(LcmOfAll(numbers) + " = " + NumberText(w.lcm)));
}

}  // namespace

Document EuclidWorking(const EuclidWork& w) {
    //: %1 names the numbers: "12, 18 y 25", "los 20 números"
    Document d{
        Heading(util::Fill(util::Tr("groups", "m.c.d. de %1 por el algoritmo de Euclides"), {NamesOf(w.numbers)}))};
    d.push_back(Text(util::Tr("groups",
                              "Se divide el mayor entre el menor; luego, el divisor entre el resto, hasta "
                              "que el resto sea 0. El último divisor es el m.c.d.")));
    if (w.numbers.size() > 2)
        d.push_back(Text(util::Tr(
            "groups", "Con más de dos números se va de dos en dos: m.c.d.(a, b, c) = m.c.d.(m.c.d.(a, b), c).")));
    // The m.c.d. goes first because the m.c.m. formulas divide by it.
    EuclidGcd(d, w);
    EuclidLcm(d, w);
    return d;
}

Document EuclidSection(const std::vector<std::int32_t>& numbers) { return EuclidWorking(EuclidOf(numbers)); }

// The caller must already know that the m.c.d. of all the numbers is 1: the opening sentence
// states it without checking. What is worked out here is the stronger property, that each pair is
// coprime too. For 6, 10 and 15 the whole group has m.c.d. 1, yet m.c.d.(6, 10) = 2.
Document CoprimeSection(const std::vector<std::int32_t>& numbers) {
    Document d{Heading(util::Tr("groups", "Primos entre sí"))};
    if (numbers.size() > 6)
        //: %1 is how many numbers there are
        d.push_back(Text(util::Fill(
            util::Tr("groups", "Los %1 números son primos entre sí: su m.c.d. es 1, ningún primo divide a todos."),
            {std::to_string(numbers.size())})));
    else if (numbers.size() == 2)
        //: %1 names the two numbers: "12 y 25"
        d.push_back(Text(
            util::Fill(util::Tr("groups", "%1 son primos entre sí: su m.c.d. es 1, ningún primo divide a los dos."),
                       {NamesOf(numbers)})));
    else
        //: %1 names the numbers: "12, 18 y 25"
        d.push_back(
            Text(util::Fill(util::Tr("groups", "%1 son primos entre sí: su m.c.d. es 1, ningún primo divide a todos."),
                            {NamesOf(numbers)})));
    // j starts after i, so each pair is tried once and no number is compared with itself.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const std::int32_t g = numbers::Gcd(numbers[i], numbers[j]);
            if (g != 1) {
                //: %1 is "m.c.d.(a, b)", %2 its value
                d.push_back(Text(util::Fill(util::Tr("groups", "No lo son de dos en dos: %1 = %2."),
                                            {Applied(util::Tr("writing", "m.c.d."), {numbers[i], numbers[j]}), N(g)})));
                // One counterexample is enough, and leaving here also keeps the closing sentence
                // about all pairs from being added.
                return d;
            }
        }
    // For two numbers the only pair is the whole group, so the sentence would say nothing new.
    if (numbers.size() > 2)
        d.push_back(Text(util::Tr("groups", "Además lo son de dos en dos: el m.c.d. de cada pareja es 1.")));
    return d;
}

// Joins two complete pages, each with its own heading, so the same results are reached first by
// prime factors and then by Euclid's divisions. The simultaneous ladder is not part of it.
Document GroupSolution(const std::vector<std::int32_t>& numbers) {
    Document d = ExponentsWorking(GroupOf(numbers));
    Append(d, EuclidWorking(EuclidOf(numbers)));
    return d;
}

}  // namespace learn
