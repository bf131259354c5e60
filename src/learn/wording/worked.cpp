// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/worked.h"

#include <algorithm>

#include "learn/procedure.h"
#include "learn/school/primality.h"
#include "learn/school/writing.h"
#include "learn/working.h"
#include "numbers/arith.h"

namespace learn {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }

// More divisions than this are summed up in a sentence.
constexpr std::size_t kShownDivisions = 24;

}  // namespace

// TrialPrimes(n) supplies the full list of primes for the prose; TrialDivisions(n) stops at the
// first prime that divides, so the table may hold fewer. For 45 the text names 2, 3 and 5, but the
// rows end at 3.
Document PrimalitySolution(std::int32_t n) {
    Document d{Heading("\u00BFEs primo " + N(n) + "?")};
    const std::vector<std::int32_t> primes = TrialPrimes(n);
    // Reached by 2 and 3, whose square roots are below 2: no division to show, so the answer is
    // given at once, without a table.
    if (primes.empty()) {
        d.push_back(Text("Solo habría que probar los primos hasta " + RootText(n) + ", y no hay ninguno: " + N(n) +
                         " es primo."));
        return d;
    }
    d.push_back(Text("Basta probar a dividir entre los primos hasta " + RootText(n) + ": " + TrialList(primes) +
                     ". Si ninguno lo divide, ninguno mayor lo hará, porque su pareja sería menor."));
    const TrialDivision trials = TrialDivisions(n);
    const std::int32_t divisor = trials.divisor;
    Table t;
    t.header = true;
    t.rows.push_back({"División", "Cociente", "Resto"});
    for (std::int32_t p : trials.primes) {
        // The header counts as a row, so the test first holds with 25 rows: the header and 24
        // divisions.
        if (t.rows.size() > kShownDivisions) break;
        t.rows.push_back({N(n) + " : " + N(p), N(n / p), N(n % p)});
    }
    d.push_back(TableBlock(std::move(t)));
    // The last prime tried may have no row in a shortened table, so this sentence names it and
    // gives the full count.
    if (trials.primes.size() > kShownDivisions)
        d.push_back(Text("Y así hasta el " + N(trials.primes.back()) + ": " +
                         N(static_cast<std::int64_t>(trials.primes.size())) + " divisiones en total."));
    // A divisor of 0 marks a prime. Otherwise it is the last prime tried and n / divisor is exact:
    // 91 = 7 · 13.
    if (divisor != 0) {
        d.push_back(Formula(N(n) + " = " + N(divisor) + " \u00B7 " + N(n / divisor)));
        d.push_back(Text(N(n) + " no es primo: " + N(divisor) + " lo divide."));
    } else {
        d.push_back(Text("Ningún primo hasta " + RootText(n) + " lo divide: " + N(n) + " es primo."));
    }
    return d;
}

// Shows the pairs first and then the whole list: 12 gives 1 · 12, 2 · 6 and 3 · 4, then D(12) =
// {1, 2, 3, 4, 6, 12}.
Document DivisorsSolution(std::int32_t n) {
    Document d{Heading("Divisores de " + N(n))};
    d.push_back(Text("Se buscan las parejas de números que multiplicados dan " + N(n) + ", probando desde 1 hasta " +
                     RootText(n) + ":"));
    // k has 64 bits because k * k can pass the 32-bit range before the loop ends: 46341² is more
    // than 2147483647. Stopping at the root writes each pair once, and a square such as 36 ends
    // with 6 · 6.
    for (std::int64_t k = 1; k * k <= n; ++k)
        if (n % k == 0) d.push_back(Formula(N(k) + " \u00B7 " + N(n / k) + " = " + N(n)));
    const std::vector<std::int32_t> all = Divisors(n);
    d.push_back(Formula("D(" + N(n) + ") = {" + [&all] {
        std::string s;
        for (std::size_t k = 0; k < all.size(); ++k) s += (k > 0 ? ", " : "") + N(all[k]);
        return s;
    }() + "}"));
    d.push_back(Text(N(n) + (all.size() == 1 ? " tiene 1 divisor."
                                             : " tiene " + N(static_cast<std::int64_t>(all.size())) + " divisores.")));
    return d;
}

// Joins the two sections, the one for the m.c.d. and m.c.m. before Euclid's. The first block of
// the former gives way to a heading that names the numbers; an empty section has no front to
// replace.
Document GroupSolution(const std::vector<std::int32_t>& numbers) {
    Document d = GcdLcmSection(numbers);
    if (!d.empty()) d.front() = Heading("m.c.d. y m.c.m. de " + NumberList(numbers));
    const Document euclid = EuclidSection(numbers);
    d.insert(d.end(), euclid.begin(), euclid.end());
    return d;
}

// story.gcd chooses both the value and the words: for 12 and 18 the answer is 6 when it is set and
// 36 when it is not.
Document ProblemSolution(const Story& story, const std::vector<std::int32_t>& numbers) {
    const std::int64_t answer = story.gcd ? numbers::GcdOf(numbers) : numbers::LcmOf(numbers).value_or(0);
    Document d{Heading("Qué se busca")};
    d.push_back(Text(std::string(story.which) + ", es decir, el " + (story.gcd ? "m.c.d." : "m.c.m.") + " de " +
                     NumberList(numbers) + "."));
    // The working covers both the m.c.d. and the m.c.m., whichever is asked; the sentence above
    // tells the pupil which one counts here.
    const Document work = GroupSolution(numbers);
    d.insert(d.end(), work.begin(), work.end());
    d.push_back(Heading("Respuesta"));
    d.push_back(Text(story.result(answer)));
    return d;
}

}  // namespace learn
