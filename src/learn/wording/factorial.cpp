// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// N! exact, its digits and the zeros at its end.
#include <stdexcept>

#include "learn/procedure.h"
#include "learn/school/writing.h"

namespace learn {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }
std::string S(std::int64_t n) { return std::to_string(n); }

}  // namespace

Document FactorialSection(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("FactorialSection: n must not be negative");
    Document d{Heading(N(n) + "! exacto")};
    if (n > 1000) {
        d.push_back(Text("El valor exacto se muestra hasta 1000!; " + N(n) + "! tiene todavía más cifras."));
        return d;
    }
    const std::string digits = ExactFactorial(n);
    d.push_back(Formula(S(n) + "! = " + Grouped(digits)));
    d.push_back(
        Text("Tiene " + N(static_cast<std::int64_t>(digits.size())) + (digits.size() == 1 ? " cifra." : " cifras.")));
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
        floors += "\u230A" + S(n) + "/" + S(power) + "\u230B";
        values += S(t);
        zeros += t;
        power *= 5;
    }
    d.push_back(Text("Termina en " + S(zeros) + (zeros == 1 ? " cero" : " ceros") +
                     ": cada 0 sale de un 5 y un 2 de los factores, y hay más doses que cincos."));
    std::string count = "Se cuentan los cincos. \u230A" + S(n) + "/5\u230B, la parte entera de " + S(n) +
                        " : 5, cuenta los múltiplos de 5 hasta " + S(n);
    if (terms.size() >= 2)
        count += "; \u230A" + S(n) + "/25\u230B cuenta los múltiplos de 25, que aportan un segundo 5";
    d.push_back(Text(count + (terms.size() >= 3 ? "; y así con las demás potencias de 5." : ".")));
    d.push_back(Formula(floors + (terms.size() > 1 ? " = " + values : std::string()) + " = " + S(zeros)));
    return d;
}

}  // namespace learn
