// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The verdicts of the exercises with integers: the line that does not keep the value, and the
// mistake named with the textbook's rule and an example of other numbers than the exercise's.
#include <set>

#include "learn/school/writing.h"
#include "learn/wording/hints.h"

namespace learn::hints {

namespace {

Verdict Wrong(Hint hint, std::string message) { return {false, hint, std::move(message), 0, 0}; }

// The numbers written in a text, as digit strings.
std::set<std::string> NumbersIn(const std::string& text) {
    std::set<std::string> found;
    std::string run;
    for (char c : text + " ") {
        if (c >= '0' && c <= '9') {
            run += c;
        } else if (!run.empty()) {
            found.insert(run);
            run.clear();
        }
    }
    return found;
}

// The example that shares the fewest numbers with the exercise (the first of those), never one
// that holds the answer's number, which would give it away.
std::string Example(const std::string& exercise, const std::string& answer,
                    std::initializer_list<const char*> examples) {
    const std::set<std::string> used = NumbersIn(exercise), given = NumbersIn(answer);
    const char* best = *(examples.end() - 1);
    std::size_t fewest = std::string::npos;
    for (const char* example : examples) {
        std::size_t shared = 0;
        bool gives = false;
        for (const std::string& n : NumbersIn(example)) {
            shared += used.count(n);
            gives = gives || given.count(n) > 0;
        }
        if (!gives && shared < fewest) {
            fewest = shared;
            best = example;
        }
    }
    return best;
}

// How many · and : an operation has.
std::size_t Operators(const std::string& operation) {
    std::size_t count = 0;
    for (const char* op : {"\u00B7", ":"})
        for (std::size_t at = operation.find(op); at != std::string::npos; at = operation.find(op, at + 1)) ++count;
    return count;
}

// The rules of sums and differences; empty for any other hint.
std::string SumRule(Hint hint, const std::string& exercise, const std::string& answer) {
    // Subtracting a negative, as both of its hints show it.
    const auto subtracted = [&] {
        return Example(
            exercise, answer,
            {"7 − (−2) = 7 + 2 = 9", "10 − (−4) = 10 + 4 = 14", "6 − (−1) = 6 + 1 = 7", "23 − (−18) = 23 + 18 = 41"});
    };
    switch (hint) {
    case Hint::SignAsOperation: return "Restar un número negativo es sumar su opuesto: " + subtracted() + ".";
    case Hint::SubtractShrinks:
        return "Restar un número negativo no hace más pequeño el resultado: es sumar su opuesto, " + subtracted() + ".";
    case Hint::AddedAbsolutes:
        return "Si los dos números tienen signos distintos, se restan sus valores absolutos y se pone el signo "
               "del que tiene mayor valor absoluto: " +
               Example(exercise, answer, {"−7 + 4 = −3", "−10 + 6 = −4", "2 + (−9) = −7", "−31 + 17 = −14"}) + ".";
    case Hint::WrongSignKept:
        return "El resultado lleva el signo del número de mayor valor absoluto: " +
               Example(exercise, answer,
                       {"−7 + 4 = −3 y 7 + (−4) = 3", "−10 + 6 = −4 y 10 + (−6) = 4", "−2 + 9 = 7 y 2 + (−9) = −7",
                        "−31 + 17 = −14 y 31 + (−17) = 14"}) +
               ".";
    case Hint::LikeSigns:
        return "Si los dos números tienen el mismo signo, se suman sus valores absolutos y se pone el signo "
               "común: " +
               Example(exercise, answer, {"−5 − 3 = −8", "−2 + (−6) = −8", "−12 − 9 = −21", "−30 + (−14) = −44"}) + ".";
    default: return {};
    }
}

// The rules of products, quotients and powers; empty for any other hint.
std::string ProductRule(Hint hint, const std::string& operation, const std::string& exercise,
                        const std::string& answer) {
    switch (hint) {
    case Hint::ProductSignRule:
        if (operation.find('^') != std::string::npos || operation.find("²") != std::string::npos ||
            operation.find("³") != std::string::npos || operation.find("⁴") != std::string::npos ||
            operation.find("⁵") != std::string::npos)
            return "Una potencia de base negativa es positiva si el exponente es par y negativa si es impar: " +
                   Example(exercise, answer,
                           {"(−3)² = 9 y (−3)³ = −27", "(−2)⁴ = 16 y (−2)³ = −8", "(−1)⁶ = 1 y (−1)⁷ = −1",
                            "(−10)² = 100 y (−10)³ = −1000"}) +
                   ".";
        if (Operators(operation) >= 2)
            return "Con un número par de factores negativos el resultado es positivo, y con un número impar, "
                   "negativo: " +
                   Example(exercise, answer,
                           {"(−1) · (−2) · (−5) = −10", "(−3) · (−1) · (−4) = −12", "(−20) · (−1) · (−3) = −60"}) +
                   ".";
        return "Regla de los signos: más por más y menos por menos dan más; más por menos y menos por más dan "
               "menos, y lo mismo al dividir: " +
               Example(exercise, answer,
                       {"(−3) · (−4) = 12 y (−3) · 4 = −12", "(−2) · (−6) = 12 y (−2) · 6 = −12",
                        "(−3) · (−7) = 21 y 21 : (−7) = −3", "(−5) · (−4) = 20 y (−20) : 4 = −5",
                        "(−11) · (−13) = 143 y 143 : (−13) = −11"}) +
               ".";
    case Hint::PowerAsProduct:
        return "Una potencia es un producto de factores iguales: " +
               Example(exercise, answer,
                       {"(−2)³ = (−2) · (−2) · (−2) = −8, no (−2) · 3", "(−3)² = (−3) · (−3) = 9, no (−3) · 2",
                        "(−10)³ = (−10) · (−10) · (−10) = −1000, no (−10) · 3"}) +
               ".";
    case Hint::ProductsInOrder:
        return "Las multiplicaciones y divisiones se hacen en el orden en que aparecen, de izquierda a derecha: " +
               (operation.find("\u00B7") == std::string::npos
                    ? Example(exercise, answer, {"60 : 6 : 2 = 10 : 2 = 5", "80 : 4 : 2 = 20 : 2 = 10"})
                    : Example(exercise, answer,
                              {"12 : 2 · 3 = 6 · 3 = 18", "20 : 5 · 2 = 4 · 2 = 8", "90 : 10 · 3 = 9 · 3 = 27"})) +
               ".";
    default: return {};
    }
}

// Each mistake's rule, as the textbook says it, with an example.
std::string Rule(Hint hint, const std::string& operation, const std::string& exercise, const std::string& answer) {
    if (std::string sum = SumRule(hint, exercise, answer); !sum.empty()) return sum;
    if (std::string product = ProductRule(hint, operation, exercise, answer); !product.empty()) return product;
    switch (hint) {
    case Hint::BracketSigns:
        return "Un signo − delante de un paréntesis cambia el signo de todos los números de dentro al quitarlo: " +
               Example(exercise, answer,
                       {"10 − (−2 + 6) = 10 + 2 − 6", "9 − (4 − 7) = 9 − 4 + 7", "1 − (−6 + 2) = 1 + 6 − 2",
                        "25 − (−13 + 31) = 25 + 13 − 31"}) +
               ".";
    case Hint::LeftToRight:
        return "Primero se hacen las multiplicaciones y divisiones, y después las sumas y restas: " +
               Example(exercise, answer,
                       {"2 + 3 · (−4) = 2 + (−12) = −10", "1 + 6 · (−2) = 1 + (−12) = −11",
                        "9 + 7 · (−1) = 9 + (−7) = 2", "30 + 11 · (−3) = 30 + (−33) = −3"}) +
               ".";
    case Hint::ProductRuleInSum:
        return "La regla de los signos es de la multiplicación y la división, no de la suma: dos números "
               "negativos sumados dan otro negativo, " +
               Example(exercise, answer, {"−6 + (−3) = −9", "−4 − 7 = −11", "−2 + (−8) = −10", "−15 + (−21) = −36"}) +
               ".";
    case Hint::NegativeAbsolute:
        return "El valor absoluto de un número es su distancia al 0, y una distancia nunca es negativa: " +
               Example(exercise, answer, {"|−4| = 4", "|−9| = 9", "|−2| = 2", "|−37| = 37"}) + ".";
    case Hint::OppositeSame:
        return "El opuesto de un número tiene el mismo valor absoluto y el signo contrario: " +
               Example(exercise, answer,
                       {"op(−4) = 4 y op(4) = −4", "op(−9) = 9 y op(9) = −9", "op(−37) = 37 y op(37) = −37"}) +
               ".";
    case Hint::MinusSquare:
        return "En una potencia sin paréntesis, el exponente afecta solo al número, no al signo: " +
               Example(
                   exercise, answer,
                   {"−5² = −(5 · 5) = −25, mientras que (−5)² = 25", "−4² = −(4 · 4) = −16, mientras que (−4)² = 16",
                    "−12² = −(12 · 12) = −144, mientras que (−12)² = 144"}) +
               ".";
    case Hint::SignLost:
        if (operation.rfind("+ (", 0) == 0) {  // "+ (−9)": the bracket taken away
            std::string inside = operation.substr(3, operation.size() - 4);
            if (inside.rfind("−", 0) == 0) inside.insert(std::string("−").size(), " ");
            return "Al quitar el paréntesis, " + operation + " es " + inside + ": más por menos, menos.";
        }
        return "Al copiar la línea, el " + operation + " ha perdido su signo: copia cada número con su signo.";
    case Hint::MinusBeforeBars:
        return "El signo − de fuera de las barras se queda: primero se calcula el valor absoluto y después se "
               "pone el signo, " +
               Example(exercise, answer, {"−|−4| = −4", "−|−9| = −9", "−|7| = −7", "−|−25| = −25"}) + ".";
    case Hint::Arithmetic: return "Los signos están bien; revisa la cuenta " + operation + ".";
    default:
        return "Repasa esa línea: el orden de las operaciones (paréntesis, potencias, multiplicaciones y "
               "divisiones, sumas y restas) y el signo de cada número.";
    }
}

std::string Ordinal(std::size_t line) { return std::to_string(line); }

}  // namespace

namespace {

// A sum of two whose second number is subtracted negative ("−6 − (−8)"): the step before the
// rule of signs, "restar −8 es sumar 8: −6 + 8".
std::string SubtractedNegativeFirst(Hint hint, const std::string& operation) {
    const bool sum_rule = hint == Hint::AddedAbsolutes || hint == Hint::WrongSignKept || hint == Hint::LikeSigns ||
                          hint == Hint::ProductRuleInSum;
    const std::string minus = "\u2212", marker = " " + minus + " (" + minus;
    const std::size_t at = operation.find(marker);
    if (!sum_rule || at == std::string::npos || operation.back() != ')') return {};
    const std::string first = operation.substr(0, at);
    const std::string number = operation.substr(at + marker.size(), operation.size() - at - marker.size() - 1);
    return "Primero, restar " + minus + number + " es sumar " + number + ": " + first + " + " + number + ". ";
}

}  // namespace

Verdict WrongLine(std::size_t line, std::size_t lines, Hint hint, const std::string& operation,
                  const std::string& exercise, const std::string& answer) {
    std::string lead;
    if (lines == 0)
        lead = "No es el resultado. ";
    else if (line == 1)
        lead = "La línea 1 no vale lo mismo que la operación. ";
    else
        lead = "La línea " + Ordinal(line) + " no vale lo mismo que la " + Ordinal(line - 1) + ". ";
    std::string rule = Rule(hint, operation, exercise, answer);
    if (lines == 0 && hint == Hint::WrongValue)
        rule.replace(0, std::string("Repasa esa línea").size(), "Repasa el cálculo");
    Verdict v = Wrong(hint, lead + SubtractedNegativeFirst(hint, operation) + rule);
    v.line = line;
    return v;
}

Verdict LineUnreadable(std::size_t line, std::size_t position, const std::string& why) {
    Verdict v = Wrong(Hint::Unreadable, "No se puede leer la línea " + Ordinal(line) + ". " + why);
    v.position = position;
    v.line = line;
    return v;
}

Verdict LineWithoutValue(std::size_t line, const std::string& why) {
    Verdict v = Wrong(Hint::WrongValue, "La línea " + Ordinal(line) + " no se puede calcular. " + why);
    v.line = line;
    return v;
}

Verdict Unfinished(std::size_t lines) {
    return Wrong(Hint::Unfinished, lines == 1 ? "Vas bien: sigue operando hasta llegar a un solo número."
                                              : "Vas bien: todas las líneas valen lo mismo. Sigue hasta llegar "
                                                "a un solo número.");
}

Verdict OrderUnreadable(std::size_t position, const std::string& why) {
    Verdict v = Wrong(Hint::Unreadable, why);
    v.position = position;
    return v;
}

Verdict OtherIntegers(const std::vector<std::int64_t>& numbers) {
    std::vector<std::string> said;
    for (std::int64_t n : numbers) said.push_back(NumberText(n));
    return Wrong(Hint::OtherNumbers, "Ordena los números que se dan, todos y sin repetir: " + JoinList(said) + ".");
}

Verdict NeedsOrder(bool two) {
    return Wrong(Hint::Unreadable, two ? "Escribe los dos números con «<» o «>» entre ellos, o solo el signo."
                                       : "Escribe los números de menor a mayor, separados por «<» o por comas.");
}

Verdict NotInOrder(bool by_absolute, bool two, const std::string& exercise) {
    const std::string answer;
    if (by_absolute)
        return Wrong(Hint::OrderByAbsolute,
                     "Entre dos números negativos es mayor el que está más cerca del 0: " +
                         Example(exercise, answer,
                                 {"−2 > −7, aunque 7 sea mayor que 2", "−1 > −9, aunque 9 sea mayor que 1",
                                  "−4 > −6, aunque 6 sea mayor que 4", "−14 > −31, aunque 31 sea mayor que 14"}) +
                         ".");
    return Wrong(Hint::WrongValue, std::string(two ? "El signo no es correcto" : "No están de menor a mayor") +
                                       ": en la recta numérica, de dos números es menor el que está más a la "
                                       "izquierda; cualquier negativo es menor que 0, y 0 es menor que cualquier "
                                       "positivo.");
}

Verdict WordSign(const std::string& rule) {
    return Wrong(Hint::WordSign, "Revisa el signo de cada dato. " + rule + ".");
}

Verdict NoYearZero() {
    return Wrong(Hint::WrongValue,
                 "No hay año 0: después del año 1 a. C. viene el año 1 d. C. Cuenta los años "
                 "con cuidado al pasar de antes de Cristo a después de Cristo.");
}

Verdict SignedWrongValue(const std::string& rule) {
    return Wrong(Hint::WrongValue, "No es el resultado. Escribe cada dato con su signo y opera. " + rule + ".");
}

Verdict SignedArithmetic() {
    return Wrong(Hint::Arithmetic, "La operación está bien planteada, con el signo de cada dato; revisa la cuenta.");
}

}  // namespace learn::hints
