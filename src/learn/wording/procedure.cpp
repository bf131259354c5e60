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

const char* const kDot = " \u00B7 ";

std::string Str(std::int64_t v) { return std::to_string(v); }
std::string Num(std::int64_t v) { return NumberText(v); }

std::string Letter(std::size_t k) { return std::string(1, static_cast<char>('a' + k)); }

std::vector<std::pair<std::int32_t, int>> Powers(std::int32_t n) {
    std::vector<std::pair<std::int32_t, int>> out;
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) out.emplace_back(f.prime, f.exponent);
    return out;
}

// The exact value of a product of prime powers, grouped for reading.
std::string ValueText(const std::vector<std::pair<std::int32_t, int>>& factors) {
    BigNatural value(1);
    for (const auto& [prime, exponent] : factors)
        for (int k = 0; k < exponent; ++k) value.MultiplyBy(static_cast<std::uint32_t>(prime));
    return NumberText(value.Digits());
}

// "product = value", or the product alone when it is the value already (a single prime).
std::string ProductAndValue(const std::vector<std::pair<std::int32_t, int>>& factors) {
    const std::string product = PowerProductText(factors), value = ValueText(factors);
    return product == value ? product : product + " = " + value;
}

// What a heading calls the numbers: "12, 18 y 25", or "los 20 números" when they are many.
std::string NamesOf(const std::vector<std::int32_t>& numbers) {
    return numbers.size() <= 6 ? NumberList(numbers)
                               : "los " + Str(static_cast<std::int64_t>(numbers.size())) + " números";
}

// The numbers in a function's brackets: "(12, 18, 25)", or " de los 20 números" when many.
std::string Arguments(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() > 6) return " de " + NamesOf(numbers);
    std::string out;
    for (const std::int32_t n : numbers) out += (out.empty() ? "(" : ", ") + Num(n);
    return out + ")";
}

std::string Pair(const char* what, const std::string& a, const std::string& b) {
    return std::string(what) + "(" + a + ", " + b + ")";
}

void Append(Document& d, Document section) { d.insert(d.end(), section.begin(), section.end()); }

// The sentence that shows a prime is prime: the primes up to its square root, none a divisor.
std::string PrimeProof(std::int32_t n) {
    const TrialDivision t = TrialDivisions(n);
    const std::string root = "\u221A" + Num(n);
    std::string out = "Basta probar los primos hasta " + root + " \u2248 " + TenthsText(t.root_tenths) + " (si " +
                      Num(n) + " = a" + kDot + "b, uno de los dos factores no pasa de " + root + "): ";
    if (t.primes.size() <= 10) {
        out += "no es divisible entre " + NumberList(t.primes, " ni ");
    } else {
        out += "ninguno de los " + Num(static_cast<std::int64_t>(t.primes.size())) + " primos hasta " +
               Num(t.root_tenths / 10) + " (" + Num(t.primes[0]) + ", " + Num(t.primes[1]) + ", " + Num(t.primes[2]) +
               ", \u2026, " + Num(t.primes.back()) + ") lo divide";
    }
    return out + ", así que " + Num(n) + " es primo.";
}

}  // namespace

std::string PowerSum(std::int32_t n, int base) {
    const std::string digits = numbers::ToBase(n, static_cast<std::uint8_t>(base));
    std::string terms, values;
    std::int64_t weight = 1;
    std::vector<std::pair<std::string, std::string>> parts;  // most significant last, built from the right
    for (std::size_t i = digits.size(); i-- > 0;) {
        const int d = numbers::DigitValue(static_cast<unsigned char>(digits[i]));
        const int power = static_cast<int>(digits.size() - 1 - i);
        parts.emplace_back(Str(d) + "\u00B7" + Str(base) + Superscript(power), Num(d * weight));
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
    return parts.size() == 1 ? terms + " = " + Num(n) : terms + " = " + values + " = " + Num(n);
}

Document FactorisationSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("FactorisationSection: n must not be negative");
    Document d{Heading("Descomposición en factores primos de " + Num(n))};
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
    const bool prime = numbers::IsPrime(n);
    if (prime) {
        d.push_back(Text(Num(n) + " es primo: solo es divisible entre 1 y entre él mismo."));
        if (n > 3) d.push_back(Text(PrimeProof(n)));
    }
    d.push_back(
        Text("Se divide entre el menor primo que lo divide, y se sigue con el cociente hasta llegar a 1. "
             "A la derecha, por qué es divisible:"));
    Table t;
    t.ladder = true;
    t.note = true;
    for (const LadderRow& r : FactorLadder(n))
        t.rows.push_back({Num(r.dividend), Num(r.divisor), ReasonText(ReasonOf(r))});
    t.rows.push_back({"1", "", ""});
    d.push_back(TableBlock(std::move(t)));
    if (!prime) d.push_back(Formula(Num(n) + " = " + PowerProductText(Powers(n))));
    return d;
}

Document DivisorsSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("DivisorsSection: n must not be negative");
    Document d{Heading("Divisores de " + Num(n))};
    if (n == 0) {
        d.push_back(Text("Todo número distinto de 0 es divisor de 0 (0 = n · 0): 0 tiene infinitos divisores."));
        return d;
    }
    if (n == 1) {
        d.push_back(Formula("D(1) = {1}"));
        d.push_back(Text("1 tiene un solo divisor: él mismo."));
        return d;
    }
    const auto powers = Powers(n);
    std::string sums, factors;
    for (const auto& [prime, exponent] : powers) {
        if (!sums.empty()) {
            sums += kDot;
            factors += kDot;
        }
        sums += powers.size() > 1 ? "(" + Str(exponent) + " + 1)" : Str(exponent) + " + 1";
        factors += Str(exponent + 1);
    }
    const std::int64_t count = DivisorCount(n);
    if (numbers::IsPrime(n)) {
        d.push_back(Text(Num(n) + " es primo: solo tiene dos divisores, 1 y él mismo."));
        d.push_back(Formula("D(" + Num(n) + ") = {1, " + Num(n) + "}"));
        return d;
    }
    std::string product;  // every exponent written, 1 too
    for (const auto& [prime, exponent] : powers)
        product += (product.empty() ? "" : kDot) + Num(prime) + Superscript(exponent);
    d.push_back(Text("El número de divisores sale de los exponentes de " + Num(n) + " = " + product +
                     ": se suma 1 a cada exponente y se multiplica."));
    d.push_back(
        Formula(sums + (powers.size() > 1 ? " = " + factors : std::string()) + " = " + Num(count) + " divisores"));
    if (count > kMaxDivisorsListed) {
        d.push_back(Text("Son demasiados para escribirlos todos aquí."));
        return d;
    }
    const std::vector<std::int32_t> divisors = Divisors(n);
    std::string list;
    for (const std::int32_t v : divisors) list += (list.empty() ? "" : ", ") + Num(v);
    d.push_back(Formula("D(" + Num(n) + ") = {" + list + "}"));
    if (count <= 16) {
        // Found in pairs whose product is n, from both ends of the list.
        std::vector<std::string> pairs;
        for (std::size_t i = 0; i <= (divisors.size() - 1) / 2; ++i)
            pairs.push_back(Num(divisors[i]) + kDot + Num(divisors[divisors.size() - 1 - i]));
        std::string text;
        for (std::size_t i = 0; i < pairs.size(); ++i)
            text += (i == 0 ? "" : i + 1 == pairs.size() ? " y " : ", ") + pairs[i];
        d.push_back(Text("Van por parejas cuyo producto es " + Num(n) + ": " + text + "."));
    }
    return d;
}

Document MultiplesSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("MultiplesSection: n must not be negative");
    Document d{Heading("Múltiplos de " + Num(n))};
    if (n == 0) {
        d.push_back(Formula("M(0) = {0}"));
        d.push_back(Text("El único múltiplo de 0 es 0: 0 · n = 0 para cualquier n."));
        return d;
    }
    d.push_back(Text("Se obtienen multiplicando " + Num(n) + " por 0, 1, 2, 3…, y no se acaban nunca. Los primeros:"));
    std::string list;
    for (std::int64_t k = 0; k <= 10; ++k) list += Num(k * n) + ", ";
    d.push_back(Formula("M(" + Num(n) + ") = {" + list + "\u2026}"));
    return d;
}

Document BaseSection(std::int32_t n, int base) {
    const std::vector<DivisionRow> rows = BaseDivisions(n, base);
    Document d{Heading(Num(n) + " en base " + Str(base))};
    d.push_back(Text("Se divide entre " + Str(base) + " una y otra vez, hasta que el cociente sea 0:"));
    Table t;
    t.header = true;
    t.rows.push_back({"Dividendo", "Cociente", "Resto"});
    for (const DivisionRow& r : rows) {
        std::string remainder = Str(r.remainder);
        if (r.remainder > 9) remainder += std::string(" (") + numbers::DigitChar(r.remainder) + ")";
        t.rows.push_back({Num(r.dividend), Num(r.quotient), remainder});
    }
    d.push_back(TableBlock(std::move(t)));
    const std::string digits = numbers::ToBase(n, static_cast<std::uint8_t>(base));
    d.push_back(Text("Las cifras son los restos, leídos del último al primero: " + Num(n) + " en base " + Str(base) +
                     " es " + digits + "."));
    d.push_back(Formula("Comprobación: " + PowerSum(n, base)));
    return d;
}

Document BitGroupsSection(std::int32_t n, const std::vector<int>& bases) {
    if (n < 0) throw std::invalid_argument("BitGroupsSection: n must not be negative");
    std::vector<int> shown;
    for (const int b : {8, 16})
        if (std::find(bases.begin(), bases.end(), b) != bases.end()) shown.push_back(b);
    const std::string binary = numbers::ToBase(n, 2);
    Document d{Heading(shown.size() == 2
                           ? "De base 2 a base 8 y a base 16, agrupando cifras"
                           : "De base 2 a base " + Str(shown.empty() ? 8 : shown[0]) + ", agrupando cifras")};
    d.push_back(Text("Las cifras de " + binary +
                     " en base 2 se agrupan desde la derecha; el grupo de la izquierda "
                     "se completa con ceros si le faltan cifras."));
    for (const int base : shown) {
        const int bits = base == 8 ? 3 : 4;
        d.push_back(Text("Como " + Str(base) + " = 2" + Superscript(bits) + ", cada grupo de " + Str(bits) +
                         " cifras binarias da una cifra en base " + Str(base) + ":"));
        Table t;
        t.rows.resize(2);
        std::string digits;
        for (const BitGroup& g : BitGroups(n, bits)) {
            t.rows[0].push_back(g.bits);
            t.rows[1].push_back(std::string(1, g.digit));
            digits += g.digit;
        }
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));  // no zeros ahead
        d.push_back(TableBlock(std::move(t)));
        d.push_back(Formula(binary + " en base 2 = " + digits + " en base " + Str(base)));
    }
    return d;
}

Document GcdLcmSection(const std::vector<std::int32_t>& numbers) {
    Document d{Heading("m.c.d. y m.c.m. de " + NamesOf(numbers))};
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
        names.push_back(Letter(k) + " = " + Num(numbers[k]));
    }
    const ExponentTable table = PrimeExponents(factored);
    if (!table.primes.empty())
        d.push_back(Text("Se descompone cada número en factores primos y se anotan los exponentes de cada primo:"));
    Table t;
    t.header = true;
    t.names = true;
    t.rows.push_back({""});
    for (std::int32_t p : table.primes) t.rows[0].push_back(Num(p));
    for (std::size_t k = 0; k < factored.size(); ++k) {
        std::vector<std::string> row{names[k]};
        for (int e : table.exponents[k]) row.push_back(Str(e));
        t.rows.push_back(std::move(row));
    }
    if (!table.primes.empty()) d.push_back(TableBlock(std::move(t)));
    if (zero)
        d.push_back(
            Text("0 no se descompone: es múltiplo de todos los números, así que no cambia el m.c.d.; y el m.c.m. "
                 "es 0, porque el único múltiplo de 0 es 0."));
    if (one)
        d.push_back(Text(table.primes.empty() ? "1 no tiene ningún factor primo."
                                              : "1 no tiene ningún factor primo: todos sus exponentes son 0."));
    std::vector<std::pair<std::int32_t, int>> common, all;
    for (std::size_t i = 0; i < table.primes.size(); ++i) {
        int least = table.exponents[0][i], most = least;
        for (const auto& row : table.exponents) {
            least = std::min(least, row[i]);
            most = std::max(most, row[i]);
        }
        if (least > 0) common.emplace_back(table.primes[i], least);
        all.emplace_back(table.primes[i], most);
    }
    d.push_back(Formula("m.c.d. = factores comunes con el menor exponente = " +
                        (common.empty() ? std::string("1 (no hay factores comunes)") : ProductAndValue(common))));
    if (zero)
        d.push_back(Formula("m.c.m. = 0, porque 0 está entre los números"));
    else
        d.push_back(Formula("m.c.m. = factores comunes y no comunes con el mayor exponente = " + ProductAndValue(all)));
    return d;
}

Document SimultaneousSection(const std::vector<std::int32_t>& numbers) {
    const std::vector<SimultaneousRow> rows = SimultaneousLadder(numbers);
    Document d{Heading("Descomposición simultánea de " + NamesOf(numbers))};
    d.push_back(
        Text("Se dividen todos a la vez entre el menor primo que divida a alguno; los que no son divisibles se "
             "copian debajo tal cual. Se sigue hasta que todos sean 1:"));
    Table t;
    t.ladder = true;
    t.note = true;
    t.rule_after = numbers.size();
    std::vector<std::pair<std::int32_t, int>> common, all;
    const auto count = [](std::vector<std::pair<std::int32_t, int>>& powers, std::int32_t p) {
        if (!powers.empty() && powers.back().first == p)
            ++powers.back().second;
        else
            powers.emplace_back(p, 1);
    };
    for (const SimultaneousRow& r : rows) {
        std::vector<std::string> cells;
        for (const std::int32_t v : r.values) cells.push_back(Num(v));
        cells.push_back(Num(r.prime));
        cells.push_back(r.common ? "divide a todos" : "");
        t.rows.push_back(std::move(cells));
        if (r.common) count(common, r.prime);
        count(all, r.prime);
    }
    t.rows.emplace_back(numbers.size(), "1");
    t.rows.back().push_back("");
    t.rows.back().push_back("");
    d.push_back(TableBlock(std::move(t)));
    d.push_back(Formula("m.c.d. = producto de los primos que dividen a todos = " +
                        (common.empty() ? std::string("1 (ninguno divide a todos)") : ProductAndValue(common))));
    d.push_back(Formula("m.c.m. = producto de todos los primos de la derecha = " + ProductAndValue(all)));
    return d;
}

Document EuclidSection(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() < 2 || std::any_of(numbers.begin(), numbers.end(), [](std::int32_t v) { return v < 0; }))
        throw std::invalid_argument("EuclidSection: two or more numbers, none negative");
    Document d{Heading("m.c.d. de " + NamesOf(numbers) + " por el algoritmo de Euclides")};
    d.push_back(
        Text("Se divide el mayor entre el menor; luego, el divisor entre el resto, hasta que el resto sea 0. "
             "El último divisor es el m.c.d."));
    if (numbers.size() > 2)
        d.push_back(Text("Con más de dos números se va de dos en dos: m.c.d.(a, b, c) = m.c.d.(m.c.d.(a, b), c)."));
    std::int32_t g = numbers[0];
    for (std::size_t k = 1; k < numbers.size(); ++k) {
        const std::int32_t a = std::max(g, numbers[k]), b = std::min(g, numbers[k]);
        const std::string pair = Pair("m.c.d.", Num(a), Num(b));
        if (b == 0) {
            d.push_back(Formula(pair + " = " + Num(a) + ": todo número divide a 0"));
            g = a;
        } else {
            d.push_back(Subheading(pair));
            const std::vector<EuclidRow> steps = EuclidSteps(a, b);
            for (const EuclidRow& r : steps)
                d.push_back(Formula(Num(r.a) + " = " + Num(r.q) + kDot + Num(r.b) + " + " + Num(r.r)));
            g = steps.back().b;
            d.push_back(Formula(pair + " = " + Num(g)));
        }
        if (g == 1 && k + 1 < numbers.size()) {
            d.push_back(Text("El m.c.d. ya es 1, y 1 divide a todos los números: el m.c.d. de " + NamesOf(numbers) +
                             " es 1. No hace falta seguir dividiendo."));
            break;
        }
    }
    if (numbers.size() > 2) d.push_back(Formula("m.c.d." + Arguments(numbers) + " = " + Num(g)));

    // The lcm from the gcd, two numbers at a time, carried exactly however large it grows.
    d.push_back(Subheading("m.c.m. a partir del m.c.d."));
    d.push_back(Text(numbers.size() > 2 ? "m.c.m.(a, b) = a · b : m.c.d.(a, b); con más de dos números se va de dos "
                                          "en dos: m.c.m.(a, b, c) = m.c.m.(m.c.m.(a, b), c)."
                                        : "m.c.m.(a, b) = a · b : m.c.d.(a, b)."));
    BigNatural lcm(static_cast<std::uint64_t>(numbers[0]));
    for (std::size_t k = 1; k < numbers.size(); ++k) {
        const std::int32_t c = numbers[k];
        const std::string l = NumberText(lcm.Digits()), pair = Pair("m.c.m.", l, Num(c));
        if (lcm.IsZero() || c == 0) {
            d.push_back(Formula(pair + " = 0: el único múltiplo de 0 es 0"));
            lcm = BigNatural(0);
            if (k + 1 < numbers.size()) {
                d.push_back(Text("Con un 0 entre los números, el m.c.m. es 0."));
                break;
            }
            continue;
        }
        const auto divisor = static_cast<std::uint32_t>(c);
        const std::uint32_t gcd = static_cast<std::uint32_t>(
            numbers::Gcd(static_cast<std::int32_t>(lcm.Remainder(divisor)), static_cast<std::int32_t>(c)));
        BigNatural product = lcm;
        product.MultiplyBy(divisor);
        const std::string product_text = NumberText(product.Digits());
        product.DivideBy(gcd);
        lcm = product;
        d.push_back(Formula(pair + " = " + l + kDot + Num(c) + " : " + Pair("m.c.d.", l, Num(c)) + " = " +
                            product_text + " : " + Num(gcd) + " = " + NumberText(lcm.Digits())));
    }
    if (numbers.size() > 2) d.push_back(Formula("m.c.m." + Arguments(numbers) + " = " + NumberText(lcm.Digits())));
    return d;
}

Document CoprimeSection(const std::vector<std::int32_t>& numbers) {
    Document d{Heading("Primos entre sí")};
    const std::string names =
        numbers.size() > 6 ? "Los " + Str(static_cast<std::int64_t>(numbers.size())) + " números" : NamesOf(numbers);
    d.push_back(Text(names + " son primos entre sí: su m.c.d. es 1, ningún primo divide a " +
                     (numbers.size() == 2 ? "los dos." : "todos.")));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const std::int32_t g = numbers::Gcd(numbers[i], numbers[j]);
            if (g != 1) {
                d.push_back(Text("No lo son de dos en dos: " + Pair("m.c.d.", Num(numbers[i]), Num(numbers[j])) +
                                 " = " + Num(g) + "."));
                return d;
            }
        }
    if (numbers.size() > 2) d.push_back(Text("Además lo son de dos en dos: el m.c.d. de cada pareja es 1."));
    return d;
}

Document FactorialSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("FactorialSection: n must not be negative");
    Document d{Heading(Num(n) + "! exacto")};
    if (n > 1000) {
        d.push_back(Text("El valor exacto se muestra hasta 1000!; " + Num(n) + "! tiene todavía más cifras."));
        return d;
    }
    const std::string digits = ExactFactorial(n);
    d.push_back(Formula(Str(n) + "! = " + Grouped(digits)));
    d.push_back(
        Text("Tiene " + Num(static_cast<std::int64_t>(digits.size())) + (digits.size() == 1 ? " cifra." : " cifras.")));
    const std::vector<int> terms = TrailingZeroTerms(n);
    if (terms.empty()) {
        d.push_back(Text("No termina en 0: entre sus factores no hay ningún 5."));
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
        floors += "\u230A" + Str(n) + "/" + Str(power) + "\u230B";
        values += Str(t);
        zeros += t;
        power *= 5;
    }
    d.push_back(Text("Termina en " + Str(zeros) + (zeros == 1 ? " cero" : " ceros") +
                     ": cada 0 sale de un 5 y un 2 de los factores, y hay más doses que cincos."));
    std::string count = "Se cuentan los cincos. \u230A" + Str(n) + "/5\u230B, la parte entera de " + Str(n) +
                        " : 5, cuenta los múltiplos de 5 hasta " + Str(n);
    if (terms.size() >= 2)
        count += "; \u230A" + Str(n) + "/25\u230B cuenta los múltiplos de 25, que aportan un segundo 5";
    d.push_back(Text(count + (terms.size() >= 3 ? "; y así con las demás potencias de 5." : ".")));
    d.push_back(Formula(floors + (terms.size() > 1 ? " = " + values : std::string()) + " = " + Str(zeros)));
    return d;
}

Document TreeSection(std::int32_t n) {
    Document d{Heading("Árbol de factores de " + Num(n))};
    if (n < 2) {
        d.push_back(Text(n == 0 ? "0 no tiene árbol de factores: no se descompone en factores primos."
                                : Num(n) + " no tiene árbol de factores: no tiene factores primos."));
        return d;
    }
    if (numbers::IsPrime(n))
        d.push_back(Text(Num(n) + " es primo: su árbol es él solo, en un círculo."));
    else
        d.push_back(Text("Cada número se parte en su menor factor primo y el cociente; los primos, en un círculo."));
    d.push_back(TreeBlock(n));
    return d;
}

Document Procedure(const Board& board) {
    Document d;
    if (board.n) {
        const std::int32_t n = *board.n;
        Append(d, FactorisationSection(n));
        Append(d, DivisorsSection(n));
        Append(d, MultiplesSection(n));
        d.push_back(Heading("Cambio de base de " + Num(n)));
        const std::vector<int> bases = board.DisplayBases();
        for (int base : bases) {
            Document section = BaseSection(n, base);
            section.front() = Subheading("En base " + Str(base));  // a part of the change of base
            Append(d, std::move(section));
        }
        const bool binary = std::find(bases.begin(), bases.end(), 2) != bases.end();
        const bool grouped =
            std::find_if(bases.begin(), bases.end(), [](int b) { return b == 8 || b == 16; }) != bases.end();
        if (binary && grouped && n >= 8) {
            Document section = BitGroupsSection(n, bases);
            section.front().kind = Block::Kind::Subheading;
            Append(d, std::move(section));
        }
    } else {
        d.push_back(Heading("Número"));
        d.push_back(
            Text("Escribe un número en N, o elige uno de la serie, para ver cómo se descompone y cómo se "
                 "escribe en cada base."));
    }
    const std::vector<std::int32_t>& series = board.series;
    if (series.size() >= 2) {
        Append(d, GcdLcmSection(series));
        if (series.size() <= 5 && std::find(series.begin(), series.end(), 0) == series.end())
            Append(d, SimultaneousSection(series));
        Append(d, EuclidSection(series));
        if (numbers::GcdOf(series) == 1) Append(d, CoprimeSection(series));
    } else {
        d.push_back(Heading("m.c.d. y m.c.m. de la serie"));
        d.push_back(Text("Añade al menos dos números a la serie para ver cómo se calculan su m.c.d. y su m.c.m."));
    }
    if (board.n) {
        Append(d, FactorialSection(*board.n));
        Append(d, TreeSection(*board.n));
    }
    return d;
}

}  // namespace learn
