// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/procedure.h"

#include <algorithm>
#include <stdexcept>

#include "learn/working.h"
#include "numbers/arith.h"
#include "numbers/notation.h"

namespace learn {

namespace {

// Writes out, in Spanish, how each result for a board is reached, as a Document of headings,
// sentences, formulas, tables and a tree. Procedure joins the sections in a fixed order, and
// replaces those that lack a number or a long enough series with a hint on what to enter. Each
// section takes its figures from the arithmetic helpers and adds the wording, sharing no state
// with the others, so it can also be used alone. PowerProduct and PowerSum write the products and
// sums that the sections quote.
const char* const kDot = " \u00B7 ";

std::string Str(std::int64_t v) { return std::to_string(v); }

std::string Letter(std::size_t k) { return std::string(1, static_cast<char>('a' + k)); }

// Puts the factors in the form PowerProduct takes: 360 gives (2, 3), (3, 2), (5, 1).
std::vector<std::pair<std::int32_t, int>> Powers(std::int32_t n) {
    std::vector<std::pair<std::int32_t, int>> out;
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) out.emplace_back(f.prime, f.exponent);
    return out;
}

}  // namespace

// An exponent of 1 is left unwritten, so 360 reads "2³ · 3² · 5". No factors at all gives "1", the
// empty product, which GcdLcmSection relies on for the MCM of a series without primes.
std::string PowerProduct(const std::vector<std::pair<std::int32_t, int>>& factors) {
    if (factors.empty()) return "1";
    std::string out;
    for (const auto& [prime, exponent] : factors) {
        if (!out.empty()) out += kDot;
        out += Str(prime);
        if (exponent > 1) out += Superscript(exponent);
    }
    return out;
}

std::string PowerSum(std::int32_t n, int base) {
    const std::string digits = numbers::ToBase(n, static_cast<std::uint8_t>(base));
    std::string terms, values;
    std::int64_t weight = 1;
    std::vector<std::pair<std::string, std::string>> parts;  // most significant last, built from the right
    // Walks from the last digit, whose weight is 1, to the first; testing before decrementing
    // keeps the unsigned index from wrapping below 0.
    for (std::size_t i = digits.size(); i-- > 0;) {
        const int d = numbers::DigitValue(static_cast<unsigned char>(digits[i]));
        const int power = static_cast<int>(digits.size() - 1 - i);
        parts.emplace_back(Str(d) + "\u00B7" + Str(base) + Superscript(power), Str(d * weight));
        // The weight is multiplied once more after the leading digit, so it can pass the 32-bit
        // range even though n fits in it.
        weight *= base;
    }
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!terms.empty()) {
            terms += " + ";
            values += " + ";
        }
        terms += it->first;
        values += it->second;
    }
    // With a single digit the sum of values would be n again, so it is left out: 5 in base 8 reads
    // "5·8⁰ = 5".
    return parts.size() == 1 ? terms + " = " + Str(n) : terms + " = " + values + " = " + Str(n);
}

// 0 and 1 return early with a sentence of their own, since neither has a prime to divide by. From
// 2 on, the ladder is shown, and a composite number gets its product of powers as well.
Document FactorisationSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("FactorisationSection: n must not be negative");
    Document d{Heading("Descomposición en factores primos de " + Str(n))};
    if (n == 0) {
        d.push_back(
            Text("0 no tiene descomposición en factores primos: es múltiplo de todos los números "
                 "(0 = 0 · n para cualquier n)."));
        return d;
    }
    if (n == 1) {
        d.push_back(Text("1 no tiene factores primos: es el producto vacío, el que no tiene ningún factor."));
        return d;
    }
    const std::vector<LadderRow> ladder = FactorLadder(n);
    if (numbers::IsPrime(n)) d.push_back(Text(Str(n) + " es primo: solo es divisible entre 1 y entre él mismo."));
    d.push_back(
        Text("Se divide entre el menor número primo que lo divide, y se sigue con el cociente hasta "
             "llegar a 1:"));
    Table t;
    t.ladder = true;
    for (const LadderRow& r : ladder) t.rows.push_back({Str(r.dividend), Str(r.divisor)});
    // The ladder's rows stop at the last division, so the final quotient 1 is added with nothing
    // beside it: 12 | 2, 6 | 2, 3 | 3, 1.
    t.rows.push_back({"1", ""});
    d.push_back(TableBlock(std::move(t)));
    // For a prime this line would only say that n equals itself.
    if (!numbers::IsPrime(n)) d.push_back(Formula(Str(n) + " = " + PowerProduct(Powers(n))));
    return d;
}

Document BaseSection(std::int32_t n, int base) {
    const std::vector<DivisionRow> rows = BaseDivisions(n, base);
    Document d{Heading(Str(n) + " en base " + Str(base))};
    d.push_back(Text("Se divide entre " + Str(base) + " una y otra vez, hasta que el cociente es 0:"));
    Table t;
    t.header = true;
    t.rows.push_back({"Dividendo", "Cociente", "Resto"});
    for (const DivisionRow& r : rows) {
        std::string remainder = Str(r.remainder);
        // Above base 10 a remainder can need a letter, so the digit it becomes is shown beside it
        // in brackets.
        if (r.remainder > 9) remainder += std::string(" (") + numbers::DigitChar(r.remainder) + ")";
        t.rows.push_back({Str(r.dividend), Str(r.quotient), remainder});
    }
    d.push_back(TableBlock(std::move(t)));
    const std::string digits = numbers::ToBase(n, static_cast<std::uint8_t>(base));
    d.push_back(Text("Los dígitos son los restos leídos del último al primero: " + Str(n) + " en base " + Str(base) +
                     " es " + digits + "."));
    // The check reads the digits back as powers of the base and must arrive at n again.
    d.push_back(Formula("Comprobación: " + PowerSum(n, base)));
    return d;
}

Document GcdLcmSection(const std::vector<std::int32_t>& numbers) {
    Document d{Heading("mcd y MCM de la serie")};
    // Zeros have no factorisation and stay out of the table. This list and names grow together, so
    // the same index serves both and the table's exponent rows.
    std::vector<std::int32_t> factored;  // every number but 0
    std::vector<std::string> names;
    bool zero = false, one = false;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (numbers[k] < 0) throw std::invalid_argument("GcdLcmSection: numbers must not be negative");
        if (numbers[k] == 0) {
            zero = true;
            continue;
        }
        one = one || numbers[k] == 1;
        factored.push_back(numbers[k]);
        // The letter comes from the place in the whole series, zeros included: in 12, 0, 18 the
        // rows are a and c.
        names.push_back(Letter(k) + " = " + Str(numbers[k]));
    }
    const ExponentTable table = PrimeExponents(factored);
    d.push_back(Text("Se descompone cada número en factores primos y se anotan los exponentes de cada primo:"));
    Table t;
    t.header = true;
    t.names = true;
    // The empty corner cell stands over the column of names; the primes follow it as column
    // headings.
    t.rows.push_back({""});
    for (std::int32_t p : table.primes) t.rows[0].push_back(Str(p));
    for (std::size_t k = 0; k < factored.size(); ++k) {
        std::vector<std::string> row{names[k]};
        for (int e : table.exponents[k]) row.push_back(Str(e));
        t.rows.push_back(std::move(row));
    }
    if (!factored.empty()) d.push_back(TableBlock(std::move(t)));
    if (zero) d.push_back(Text("0 es múltiplo de todos los números: no cambia el mcd y hace 0 el MCM."));
    if (one) d.push_back(Text("1 no tiene ningún factor primo: todos sus exponentes son 0."));
    if (table.primes.empty() && !factored.empty()) d.push_back(Text("No hay ningún factor primo."));
    std::vector<std::pair<std::int32_t, int>> common, all;
    // Built in 64 bits because the MCM of 32-bit numbers can easily outgrow 32.
    std::int64_t gcd = 1, lcm = 1;
    for (std::size_t i = 0; i < table.primes.size(); ++i) {
        // Row 0 exists here, because there are primes only if some number was factored. For 12 and
        // 18 the exponents of 2 are 2 and 1, and those of 3 are 1 and 2; the least give 2 · 3 = 6
        // and the greatest 2² · 3² = 36.
        int least = table.exponents[0][i], most = least;
        for (const auto& row : table.exponents) {
            least = std::min(least, row[i]);
            most = std::max(most, row[i]);
        }
        // A least exponent of 0 means some number lacks this prime, so it is not common; it still
        // counts towards the MCM.
        if (least > 0) common.emplace_back(table.primes[i], least);
        all.emplace_back(table.primes[i], most);
        for (int k = 0; k < least; ++k) gcd *= table.primes[i];
        for (int k = 0; k < most; ++k) lcm *= table.primes[i];
    }
    if (factored.empty()) gcd = 0;  // only possible for a series of a single 0, which has no section
    // A single common prime with exponent 1 is already the result, so it is not repeated after an
    // equals sign.
    d.push_back(Formula("mcd = factores comunes con el menor exponente = " +
                        (common.empty()
                             ? std::string("1 (no hay factores comunes)")
                             : PowerProduct(common) +
                                   (common.size() == 1 && common[0].second == 1 ? std::string() : " = " + Str(gcd)))));
    // The lcm worked out above covers only the numbers other than 0, so it is not shown when the
    // series has a 0.
    if (zero) {
        d.push_back(Formula("MCM = 0, porque 0 está en la serie"));
    } else {
        const std::string product = PowerProduct(all);
        // The result is added only if it differs from the product as written: "2² · 3² = 36", but
        // plain "7".
        d.push_back(Formula("MCM = factores comunes y no comunes con el mayor exponente = " + product +
                            (product == Str(lcm) ? std::string() : " = " + Str(lcm))));
    }
    return d;
}

// Works through the series by pairs: g holds the mcd of the numbers so far and is paired with the
// next one. For 12, 18, 8 the first pair gives 6, and mcd(8, 6) then gives 2. At least two numbers
// are needed, as the MCM at the end reads the first two directly.
Document EuclidSection(const std::vector<std::int32_t>& numbers) {
    Document d{Heading("Algoritmo de Euclides")};
    d.push_back(
        Text("Se divide el mayor entre el menor; luego el divisor entre el resto, hasta que el resto es 0. "
             "El último divisor es el mcd."));
    std::int32_t g = numbers.at(0);
    for (std::size_t k = 1; k < numbers.size(); ++k) {
        // The larger goes first, so no step is wasted on a quotient of 0.
        const std::int32_t a = std::max(g, numbers[k]), b = std::min(g, numbers[k]);
        const std::string pair = "mcd(" + Str(a) + ", " + Str(b) + ")";
        // Dividing by 0 is impossible, so this pair is settled without steps: the mcd is the other
        // number.
        if (b == 0) {
            d.push_back(Formula(pair + " = " + Str(a) + ": todo número divide a 0"));
            g = a;
            continue;
        }
        d.push_back(Subheading(pair));
        const std::vector<EuclidRow> steps = EuclidSteps(a, b);
        for (const EuclidRow& r : steps)
            d.push_back(Formula(Str(r.a) + " = " + Str(r.q) + kDot + Str(r.b) + " + " + Str(r.r)));
        // The last division leaves remainder 0, so its divisor is the mcd: 18 = 1 · 12 + 6, then
        // 12 = 2 · 6 + 0, gives 6.
        g = steps.back().b;
        d.push_back(Formula(pair + " = " + Str(g)));
    }
    if (numbers.size() > 2) d.push_back(Text("mcd de toda la serie = " + Str(g)));
    // The product formula holds for two numbers, not for a longer series, so only the first pair
    // is shown. The 64-bit copies keep a * b from overflowing.
    const std::int64_t a = numbers[0], b = numbers[1];
    const std::int64_t first_gcd = numbers::Gcd(numbers[0], numbers[1]);
    // The mcd is 0 only when both numbers are 0, and then there is nothing to divide by.
    if (first_gcd > 0)
        d.push_back(Formula("MCM(" + Str(a) + ", " + Str(b) + ") = " + Str(a) + kDot + Str(b) + " / mcd(" + Str(a) +
                            ", " + Str(b) + ") = " + Str(a * b) + " / " + Str(first_gcd) + " = " +
                            Str(a * b / first_gcd)));
    return d;
}

Document FactorialSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("FactorialSection: n must not be negative");
    Document d{Heading(Str(n) + "! exacto")};
    // Stops before the exact value is computed, so the digits are never worked out for a larger n.
    if (n > 1000) {
        d.push_back(Text("El valor exacto se muestra hasta 1000!; " + Str(n) + "! tiene todavía más cifras."));
        return d;
    }
    const std::string digits = ExactFactorial(n);
    d.push_back(Formula(Str(n) + "! = " + Grouped(digits)));
    d.push_back(
        Text("Tiene " + Str(static_cast<std::int64_t>(digits.size())) + (digits.size() == 1 ? " cifra." : " cifras.")));
    // Each term counts the factors that are multiples of 5, of 25, of 125 and so on. For 30 they
    // are 6 and 1, as 25 holds a second 5, so 30! ends in 7 zeros.
    const std::vector<int> terms = TrailingZeroTerms(n);
    if (terms.empty()) {
        d.push_back(Text("No termina en 0: entre sus factores no hay ningún 5."));
        return d;
    }
    std::string floors, values;
    int zeros = 0;
    // Follows the terms with the divisor each one used, for the text only: 5, then 25, then 125.
    std::int64_t power = 5;
    for (int t : terms) {
        if (!floors.empty()) {
            floors += " + ";
            values += " + ";
        }
        floors += "\u230A" + Str(n) + "/" + Str(power) + "\u230B";
        values += Str(t);
        zeros += t;
        power *= 5;
    }
    d.push_back(Text("Termina en " + Str(zeros) + (zeros == 1 ? " cero" : " ceros") +
                     ": cada 0 sale de un 5 y un 2 de los factores, y hay más doses que cincos."));
    // With one term the middle sum would repeat the total: 7! shows "⌊7/5⌋ = 1".
    d.push_back(Formula(floors + (terms.size() > 1 ? " = " + values : std::string()) + " = " + Str(zeros)));
    return d;
}

Document TreeSection(std::int32_t n) {
    Document d{Heading("Árbol de factores de " + Str(n))};
    // Below 2 there is nothing to split, so TreeBlock receives only numbers from 2 up.
    if (n < 2) {
        d.push_back(Text(Str(n) + " no tiene árbol de factores: no tiene factores primos."));
        return d;
    }
    if (numbers::IsPrime(n))
        d.push_back(Text(Str(n) + " es primo: su árbol es él solo, en un círculo."));
    else
        d.push_back(Text("Cada número se parte en su menor factor primo y el cociente; los primos, en un círculo."));
    d.push_back(TreeBlock(n));
    return d;
}

Document Procedure(const Board& board) {
    Document d;
    const auto add = [&d](Document section) { d.insert(d.end(), section.begin(), section.end()); };
    if (board.n) {
        const std::int32_t n = *board.n;
        add(FactorisationSection(n));
        d.push_back(Heading("Cambio de base de " + Str(n)));
        for (int base : board.DisplayBases()) {
            Document section = BaseSection(n, base);
            // Relies on BaseSection putting its heading first: that block is swapped for a smaller
            // title, as N is already named in the heading above.
            section.front() = Subheading("En base " + Str(base));  // a part of the change of base
            add(std::move(section));
        }
    } else {
        d.push_back(Heading("Número"));
        d.push_back(
            Text("Escribe un número en N, o elige uno de la serie, para ver cómo se descompone y cómo se "
                 "escribe en cada base."));
    }
    // Both sections compare numbers, and EuclidSection reads the second one unconditionally, so a
    // shorter series gets a hint instead.
    if (board.series.size() >= 2) {
        add(GcdLcmSection(board.series));
        add(EuclidSection(board.series));
    } else {
        d.push_back(Heading("mcd y MCM de la serie"));
        d.push_back(Text("Añade al menos dos números a la serie para ver cómo se calculan su mcd y su MCM."));
    }
    // N is tested again so that its factorial and tree come after the series; without N the hint
    // above is enough.
    if (board.n) {
        add(FactorialSection(*board.n));
        add(TreeSection(*board.n));
    }
    return d;
}

}  // namespace learn
