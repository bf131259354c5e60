// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The verdicts of the exercises with integers: the line that does not keep the value, and the
// mistake named with the textbook's rule and an example of other numbers than the exercise's.
#include <set>

#include "learn/school/writing.h"
#include "learn/wording/hints.h"
#include "util/translation.h"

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
                    std::initializer_list<std::string> examples) {
    const std::set<std::string> used = NumbersIn(exercise), given = NumbersIn(answer);
    const std::string* best = examples.end() - 1;
    std::size_t fewest = std::string::npos;
    for (const std::string& example : examples) {
        std::size_t shared = 0;
        bool gives = false;
        for (const std::string& n : NumbersIn(example)) {
            shared += used.count(n);
            gives = gives || given.count(n) > 0;
        }
        if (!gives && shared < fewest) {
            fewest = shared;
            best = &example;
        }
    }
    return *best;
}

// Two examples of a rule side by side, "(−3)² = 9 y (−3)³ = −27": the words between them are
// translated, the mathematics is not.
class Pairs {
public:
    //: %1 and %2 are two worked examples, "(−3)² = 9" and "(−3)³ = −27"
    Pairs() : pattern_(util::Tr("integer_hints", "%1 y %2")) {}
    std::string operator()(std::string_view a, std::string_view b) const { return util::Fill(pattern_, {a, b}); }

private:
    std::string pattern_;
};

// How many · and : an operation has.
std::size_t Operators(const std::string& operation) {
    std::size_t count = 0;
    for (const char* op : {"\u00B7", ":"})
        for (std::size_t at = operation.find(op); at != std::string::npos; at = operation.find(op, at + 1)) ++count;
    return count;
}

// A rule followed by the example chosen for it: "<rule>: <example>.".
std::string WithExample(const std::string& pattern, const std::string& example) {
    return util::Fill(pattern, {example});
}

// Subtracting a negative, as both of its hints show it.
std::string SubtractedExample(const std::string& exercise, const std::string& answer) {
    return Example(
        exercise, answer,
        {"7 − (−2) = 7 + 2 = 9", "10 − (−4) = 10 + 4 = 14", "6 − (−1) = 6 + 1 = 7", "23 − (−18) = 23 + 18 = 41"});
}

// The rules of sums and differences; empty for any other hint. Each sentence ends with an example
// (%1) and a full stop.
std::string SumRule(Hint hint, const std::string& exercise, const std::string& answer) {
    switch (hint) {
    case Hint::SignAsOperation:
        return WithExample(util::Tr("integer_hints", "Restar un número negativo es sumar su opuesto: %1."),
                           SubtractedExample(exercise, answer));
    case Hint::SubtractShrinks:
        return WithExample(util::Tr("integer_hints",
                                    "Restar un número negativo no hace más pequeño el resultado: es sumar su "
                                    "opuesto, %1."),
                           SubtractedExample(exercise, answer));
    case Hint::AddedAbsolutes:
        return WithExample(
            util::Tr("integer_hints",
                     "Si los dos números tienen signos distintos, se restan sus valores absolutos y se "
                     "pone el signo del que tiene mayor valor absoluto: %1."),
            Example(exercise, answer, {"−7 + 4 = −3", "−10 + 6 = −4", "2 + (−9) = −7", "−31 + 17 = −14"}));
    case Hint::WrongSignKept: {
        const Pairs pair;
        return WithExample(
            util::Tr("integer_hints", "El resultado lleva el signo del número de mayor valor absoluto: %1."),
            Example(exercise, answer,
                    {pair("−7 + 4 = −3", "7 + (−4) = 3"), pair("−10 + 6 = −4", "10 + (−6) = 4"),
                     pair("−2 + 9 = 7", "2 + (−9) = −7"), pair("−31 + 17 = −14", "31 + (−17) = 14")}));
    }
    case Hint::LikeSigns:
        return WithExample(
            util::Tr("integer_hints",
                     "Si los dos números tienen el mismo signo, se suman sus valores absolutos y se "
                     "pone el signo común: %1."),
            Example(exercise, answer, {"−5 − 3 = −8", "−2 + (−6) = −8", "−12 − 9 = −21", "−30 + (−14) = −44"}));
    default: return {};
    }
}

// The rule of signs of products and quotients, or of powers when the operation is one.
std::string SignRule(const std::string& operation, const std::string& exercise, const std::string& answer) {
    const Pairs pair;
    if (operation.find('^') != std::string::npos || operation.find("²") != std::string::npos ||
        operation.find("³") != std::string::npos || operation.find("⁴") != std::string::npos ||
        operation.find("⁵") != std::string::npos)
        return WithExample(util::Tr("integer_hints",
                                    "Una potencia de base negativa es positiva si el exponente es par y negativa si "
                                    "es impar: %1."),
                           Example(exercise, answer,
                                   {pair("(−3)² = 9", "(−3)³ = −27"), pair("(−2)⁴ = 16", "(−2)³ = −8"),
                                    pair("(−1)⁶ = 1", "(−1)⁷ = −1"), pair("(−10)² = 100", "(−10)³ = −1000")}));
    if (Operators(operation) >= 2)
        return WithExample(
            util::Tr("integer_hints",
                     "Con un número par de factores negativos el resultado es positivo, y con un "
                     "número impar, negativo: %1."),
            Example(exercise, answer,
                    {"(−1) · (−2) · (−5) = −10", "(−3) · (−1) · (−4) = −12", "(−20) · (−1) · (−3) = −60"}));
    return WithExample(
        util::Tr("integer_hints",
                 "Regla de los signos: más por más y menos por menos dan más; más por menos y menos por más dan "
                 "menos, y lo mismo al dividir: %1."),
        Example(exercise, answer,
                {pair("(−3) · (−4) = 12", "(−3) · 4 = −12"), pair("(−2) · (−6) = 12", "(−2) · 6 = −12"),
                 pair("(−3) · (−7) = 21", "21 : (−7) = −3"), pair("(−5) · (−4) = 20", "(−20) : 4 = −5"),
                 pair("(−11) · (−13) = 143", "143 : (−13) = −11")}));
}

// The rules of products, quotients and powers; empty for any other hint.
std::string ProductRule(Hint hint, const std::string& operation, const std::string& exercise,
                        const std::string& answer) {
    switch (hint) {
    case Hint::ProductSignRule: return SignRule(operation, exercise, answer);
    case Hint::PowerAsProduct: {
        //: %1 is a power worked out as a product, %2 the product it is not, "(−2)³ = … = −8, no (−2) · 3"
        const std::string not_this = util::Tr("integer_hints", "%1, no %2");
        return WithExample(util::Tr("integer_hints", "Una potencia es un producto de factores iguales: %1."),
                           Example(exercise, answer,
                                   {util::Fill(not_this, {"(−2)³ = (−2) · (−2) · (−2) = −8", "(−2) · 3"}),
                                    util::Fill(not_this, {"(−3)² = (−3) · (−3) = 9", "(−3) · 2"}),
                                    util::Fill(not_this, {"(−10)³ = (−10) · (−10) · (−10) = −1000", "(−10) · 3"})}));
    }
    case Hint::ProductsInOrder:
        return WithExample(
            util::Tr("integer_hints",
                     "Las multiplicaciones y divisiones se hacen en el orden en que aparecen, de izquierda a "
                     "derecha: %1."),
            operation.find("\u00B7") == std::string::npos
                ? Example(exercise, answer, {"60 : 6 : 2 = 10 : 2 = 5", "80 : 4 : 2 = 20 : 2 = 10"})
                : Example(exercise, answer,
                          {"12 : 2 · 3 = 6 · 3 = 18", "20 : 5 · 2 = 4 · 2 = 8", "90 : 10 · 3 = 9 · 3 = 27"}));
    default: return {};
    }
}

// The rules of brackets, the order of operations and the sum's signs; empty for any other hint.
std::string OrderRule(Hint hint, const std::string& exercise, const std::string& answer) {
    switch (hint) {
    case Hint::BracketSigns:
        return WithExample(util::Tr("integer_hints",
                                    "Un signo − delante de un paréntesis cambia el signo de todos los números de "
                                    "dentro al quitarlo: %1."),
                           Example(exercise, answer,
                                   {"10 − (−2 + 6) = 10 + 2 − 6", "9 − (4 − 7) = 9 − 4 + 7", "1 − (−6 + 2) = 1 + 6 − 2",
                                    "25 − (−13 + 31) = 25 + 13 − 31"}));
    case Hint::LeftToRight:
        return WithExample(
            util::Tr("integer_hints",
                     "Primero se hacen las multiplicaciones y divisiones, y después las sumas y restas: %1."),
            Example(exercise, answer,
                    {"2 + 3 · (−4) = 2 + (−12) = −10", "1 + 6 · (−2) = 1 + (−12) = −11", "9 + 7 · (−1) = 9 + (−7) = 2",
                     "30 + 11 · (−3) = 30 + (−33) = −3"}));
    case Hint::ProductRuleInSum:
        return WithExample(
            util::Tr("integer_hints",
                     "La regla de los signos es de la multiplicación y la división, no de la suma: dos "
                     "números negativos sumados dan otro negativo, %1."),
            Example(exercise, answer, {"−6 + (−3) = −9", "−4 − 7 = −11", "−2 + (−8) = −10", "−15 + (−21) = −36"}));
    default: return {};
    }
}

// The rules of absolute values, opposites and powers without brackets; empty for any other hint.
std::string AbsoluteRule(Hint hint, const std::string& exercise, const std::string& answer) {
    switch (hint) {
    case Hint::NegativeAbsolute:
        return WithExample(util::Tr("integer_hints",
                                    "El valor absoluto de un número es su distancia al 0, y una distancia nunca es "
                                    "negativa: %1."),
                           Example(exercise, answer, {"|−4| = 4", "|−9| = 9", "|−2| = 2", "|−37| = 37"}));
    case Hint::OppositeSame: {
        const Pairs pair;
        return WithExample(util::Tr("integer_hints",
                                    "El opuesto de un número tiene el mismo valor absoluto y el signo contrario: %1."),
                           Example(exercise, answer,
                                   {pair("op(−4) = 4", "op(4) = −4"), pair("op(−9) = 9", "op(9) = −9"),
                                    pair("op(−37) = 37", "op(37) = −37")}));
    }
    case Hint::MinusSquare: {
        //: %1 is a power without brackets worked out, "−5² = −(5 · 5) = −25"; %2 the one with them, "(−5)² = 25"
        const std::string whereas = util::Tr("integer_hints", "%1, mientras que %2");
        return WithExample(
            util::Tr("integer_hints",
                     "En una potencia sin paréntesis, el exponente afecta solo al número, no al signo: %1."),
            Example(exercise, answer,
                    {util::Fill(whereas, {"−5² = −(5 · 5) = −25", "(−5)² = 25"}),
                     util::Fill(whereas, {"−4² = −(4 · 4) = −16", "(−4)² = 16"}),
                     util::Fill(whereas, {"−12² = −(12 · 12) = −144", "(−12)² = 144"})}));
    }
    case Hint::MinusBeforeBars:
        return WithExample(util::Tr("integer_hints",
                                    "El signo − de fuera de las barras se queda: primero se calcula el valor absoluto "
                                    "y después se pone el signo, %1."),
                           Example(exercise, answer, {"−|−4| = −4", "−|−9| = −9", "−|7| = −7", "−|−25| = −25"}));
    default: return {};
    }
}

// A sign lost on the way: a bracket taken away ("+ (−9)") or a number copied without it.
std::string SignLostRule(const std::string& operation) {
    if (operation.rfind("+ (", 0) == 0) {  // "+ (−9)": the bracket taken away
        std::string inside = operation.substr(3, operation.size() - 4);
        const std::string minus = "−";
        if (inside.rfind(minus, 0) == 0) inside = std::string(minus).append(" ").append(inside, minus.size());
        //: %1 is a bracket with its sign, "+ (−9)"; %2 what it is without the bracket, "− 9"
        return util::Fill(util::Tr("integer_hints", "Al quitar el paréntesis, %1 es %2: más por menos, menos."),
                          {operation, inside});
    }
    //: %1 is the number, as written in the line, that lost its sign
    return util::Fill(
        util::Tr("integer_hints", "Al copiar la línea, el %1 ha perdido su signo: copia cada número con su signo."),
        {operation});
}

// Each mistake's rule, as the textbook says it, with an example.
std::string Rule(Hint hint, const std::string& operation, const std::string& exercise, const std::string& answer) {
    if (std::string sum = SumRule(hint, exercise, answer); !sum.empty()) return sum;
    if (std::string product = ProductRule(hint, operation, exercise, answer); !product.empty()) return product;
    if (std::string order = OrderRule(hint, exercise, answer); !order.empty()) return order;
    if (std::string absolute = AbsoluteRule(hint, exercise, answer); !absolute.empty()) return absolute;
    switch (hint) {
    case Hint::SignLost: return SignLostRule(operation);
    case Hint::Arithmetic:
        //: %1 is the operation to work out again, "−6 + 8"
        return util::Fill(util::Tr("integer_hints", "Los signos están bien; revisa la cuenta %1."), {operation});
    default:
        return util::Tr("integer_hints",
                        "Repasa esa línea: el orden de las operaciones (paréntesis, potencias, multiplicaciones y "
                        "divisiones, sumas y restas) y el signo de cada número.");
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
    //: %1 is a negative number, "−8"; %2 its opposite, "8"; %3 the sum it gives, "−6 + 8"
    return util::Fill(util::Tr("integer_hints", "Primero, restar %1 es sumar %2: %3."),
                      {minus + number, number, first + " + " + number}) +
           " ";
}

// The first sentence of a wrong line's verdict, with a space after it.
std::string WrongLineLead(std::size_t line, std::size_t lines) {
    if (lines == 0) return util::Tr("integer_hints", "No es el resultado.") + " ";
    if (line == 1) return util::Tr("integer_hints", "La línea 1 no vale lo mismo que la operación.") + " ";
    //: %1 is a line's number, %2 the number of the line before it
    return util::Fill(util::Tr("integer_hints", "La línea %1 no vale lo mismo que la %2."),
                      {Ordinal(line), Ordinal(line - 1)}) +
           " ";
}

}  // namespace

Verdict WrongLine(std::size_t line, std::size_t lines, Hint hint, const std::string& operation,
                  const std::string& exercise, const std::string& answer) {
    // A lone value that is wrong: the calculation to go over, not a line.
    const std::string rule = lines == 0 && hint == Hint::WrongValue
                                 ? util::Tr("integer_hints",
                                            "Repasa el cálculo: el orden de las operaciones (paréntesis, potencias, "
                                            "multiplicaciones y divisiones, sumas y restas) y el signo de cada número.")
                                 : Rule(hint, operation, exercise, answer);
    Verdict v = Wrong(hint, WrongLineLead(line, lines) + SubtractedNegativeFirst(hint, operation) + rule);
    v.line = line;
    return v;
}

Verdict LineUnreadable(std::size_t line, std::size_t position, const std::string& why) {
    //: %1 is a line's number
    Verdict v =
        Wrong(Hint::Unreadable,
              util::Fill(util::Tr("integer_hints", "No se puede leer la línea %1."), {Ordinal(line)}) + " " + why);
    v.position = position;
    v.line = line;
    return v;
}

Verdict LineWithoutValue(std::size_t line, const std::string& why) {
    //: %1 is a line's number
    Verdict v =
        Wrong(Hint::WrongValue,
              util::Fill(util::Tr("integer_hints", "La línea %1 no se puede calcular."), {Ordinal(line)}) + " " + why);
    v.line = line;
    return v;
}

Verdict Unfinished(std::size_t lines) {
    return Wrong(Hint::Unfinished,
                 lines == 1 ? util::Tr("integer_hints", "Vas bien: sigue operando hasta llegar a un solo número.")
                            : util::Tr("integer_hints",
                                       "Vas bien: todas las líneas valen lo mismo. Sigue hasta llegar a un solo "
                                       "número."));
}

Verdict OrderUnreadable(std::size_t position, const std::string& why) {
    Verdict v = Wrong(Hint::Unreadable, why);
    v.position = position;
    return v;
}

Verdict OtherIntegers(const std::vector<std::int64_t>& numbers) {
    std::vector<std::string> said;
    for (std::int64_t n : numbers) said.push_back(NumberText(n));
    //: %1 lists the numbers of the exercise, "−3, 5 y 0"
    return Wrong(Hint::OtherNumbers,
                 util::Fill(util::Tr("integer_hints", "Ordena los números que se dan, todos y sin repetir: %1."),
                            {JoinList(said)}));
}

Verdict NeedsOrder(bool two) {
    return Wrong(
        Hint::Unreadable,
        two ? util::Tr("integer_hints", "Escribe los dos números con «<» o «>» entre ellos, o solo el signo.")
            : util::Tr("integer_hints", "Escribe los números de menor a mayor, separados por «<» o por comas."));
}

Verdict NotInOrder(bool by_absolute, bool two, const std::string& exercise) {
    const std::string answer;
    if (by_absolute) {
        //: %1 orders two negative numbers, "−2 > −7"; %2 and %3 are their absolute values, "7" and "2"
        const std::string even_if = util::Tr("integer_hints", "%1, aunque %2 sea mayor que %3");
        return Wrong(
            Hint::OrderByAbsolute,
            WithExample(
                util::Tr("integer_hints", "Entre dos números negativos es mayor el que está más cerca del 0: %1."),
                Example(exercise, answer,
                        {util::Fill(even_if, {"−2 > −7", "7", "2"}), util::Fill(even_if, {"−1 > −9", "9", "1"}),
                         util::Fill(even_if, {"−4 > −6", "6", "4"}), util::Fill(even_if, {"−14 > −31", "31", "14"})})));
    }
    return Wrong(Hint::WrongValue,
                 two ? util::Tr("integer_hints",
                                "El signo no es correcto: en la recta numérica, de dos números es menor el que está "
                                "más a la izquierda; cualquier negativo es menor que 0, y 0 es menor que cualquier "
                                "positivo.")
                     : util::Tr("integer_hints",
                                "No están de menor a mayor: en la recta numérica, de dos números es menor el que está "
                                "más a la izquierda; cualquier negativo es menor que 0, y 0 es menor que cualquier "
                                "positivo."));
}

Verdict WordSign(const std::string& rule) {
    //: %1 is the problem's own sentence saying which amounts carry "−", without its full stop
    return Wrong(Hint::WordSign, util::Fill(util::Tr("integer_hints", "Revisa el signo de cada dato. %1."), {rule}));
}

Verdict NoYearZero() {
    return Wrong(Hint::WrongValue, util::Tr("integer_hints",
                                            "No hay año 0: después del año 1 a. C. viene el año 1 d. C. Cuenta los "
                                            "años con cuidado al pasar de antes de Cristo a después de Cristo."));
}

Verdict SignedWrongValue(const std::string& rule) {
    //: %1 is the problem's own sentence saying which amounts carry "−", without its full stop
    return Wrong(
        Hint::WrongValue,
        util::Fill(util::Tr("integer_hints", "No es el resultado. Escribe cada dato con su signo y opera. %1."),
                   {rule}));
}

Verdict SignedArithmetic() {
    return Wrong(Hint::Arithmetic, util::Tr("integer_hints",
                                            "La operación está bien planteada, con el signo de cada dato; revisa la "
                                            "cuenta."));
}

}  // namespace learn::hints
