// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of combined operations: the reason beside each line, why an expression cannot be
// read or worked, the number lines' sentences and the calculator's other reading.
#include "learn/combined.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "learn/school/expressions.h"
#include "learn/school/writing.h"
#include "learn/wording/sections.h"

namespace learn {

using expr::Integer;
using expr::Kind;
using expr::NodePtr;

namespace {

const char* const kHeading = "Operaciones combinadas";
const char* const kOtherWay = "Otra forma: quitando primero los par\u00E9ntesis";
constexpr std::size_t kShortDigits = 24;  // a longer number is named by its size in a sentence
constexpr long kLongestJump = 20;         // a number line is drawn from −20 to 20 at most

// A number in a sentence: in full, or by its number of digits when it is very long.
std::string Said(const Integer& v) {
    const std::string digits = Integer(abs(v)).get_str();
    if (digits.size() > kShortDigits)
        return "un n\u00FAmero de " + NumberText(std::to_string(digits.size())) + " cifras";
    return (v < 0 ? "\u2212" : "") + NumberText(digits);
}

std::string Capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// The operations of a line, named as school names them.
// `inside`: done inside brackets, which the reason has named already.
std::vector<std::string> Operations(unsigned did, bool inside = false) {
    std::vector<std::string> names;
    if (did & expr::kPowerAsProduct)
        names.emplace_back("la potencia se escribe como producto");
    else if (did & expr::kPowers)
        names.emplace_back("potencias");
    if (did & expr::kRoots) names.emplace_back("ra\u00EDces");
    if (did & expr::kAbsolute) names.emplace_back("valor absoluto");
    if (did & expr::kOpposite) names.emplace_back("opuesto");
    if (did & expr::kProducts) names.emplace_back("multiplicaciones y divisiones de izquierda a derecha");
    if (did & expr::kTogether)
        names.emplace_back("se suman los n\u00FAmeros del mismo signo");
    else if (did & expr::kSums)
        names.emplace_back("sumas y restas de izquierda a derecha");
    if (did & expr::kUnbracket)
        names.emplace_back(inside ? "se quitan los par\u00E9ntesis de los n\u00FAmeros"
                                  : "se quitan los par\u00E9ntesis");
    return names;
}

// The sign rules used in a line.
std::vector<std::string> SignRules(unsigned did) {
    std::vector<std::string> rules;
    const bool power = (did & expr::kPowers) && !(did & expr::kPowerAsProduct);
    if (did & expr::kEvenPower)
        rules.emplace_back(power ? "base negativa y exponente par: positivo"
                                 : "n\u00FAmero par de factores negativos: positivo");
    if (did & expr::kOddPower)
        rules.emplace_back(power ? "base negativa y exponente impar: negativo"
                                 : "n\u00FAmero impar de factores negativos: negativo");
    if (did & expr::kMinusOfPower) rules.emplace_back("el signo menos no forma parte de la base");
    if (did & expr::kMinusBracket)
        rules.emplace_back("un menos delante del par\u00E9ntesis cambia los signos de dentro");
    if (did & expr::kMinusMinus) rules.emplace_back("menos por menos, m\u00E1s");
    if (did & expr::kPlusMinus) rules.emplace_back("m\u00E1s por menos, menos");
    if (did & expr::kMinusPlus) rules.emplace_back("menos por m\u00E1s, menos");
    if (did & expr::kMinusMinusDiv) rules.emplace_back("menos entre menos, m\u00E1s");
    if (did & expr::kPlusMinusDiv) rules.emplace_back("m\u00E1s entre menos, menos");
    if (did & expr::kMinusPlusDiv) rules.emplace_back("menos entre m\u00E1s, menos");
    return rules;
}

std::string Joined(const std::vector<std::string>& parts, const char* joint) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : joint) + part;
    return out;
}

// What was done to reach a line: "Primero los paréntesis (sumas y restas…); multiplicaciones…;
// menos por menos, más".
std::string Reason(const expr::Line& line) {
    std::vector<std::string> parts;
    if (line.inside != 0) {
        const bool brackets = line.did & expr::kWithinBrackets, bars = line.did & expr::kWithinBars;
        const std::string where = brackets && bars ? "primero los par\u00E9ntesis y las barras"
                                  : bars           ? "primero dentro de las barras del valor absoluto"
                                                   : "primero los par\u00E9ntesis";
        parts.push_back(where + " (" + Joined(Operations(line.inside, true), "; ") + ")");
    }
    for (std::string& name : Operations(line.did)) parts.push_back(std::move(name));
    for (std::string& rule : SignRules(line.did | line.inside)) parts.push_back(std::move(rule));
    if (parts.empty()) return "Ya es un n\u00FAmero entero";
    return Capitalized(Joined(parts, "; "));
}

Steps StepsOf(const std::vector<expr::Line>& lines, std::string title) {
    Steps steps;
    steps.title = std::move(title);
    steps.rows.push_back({ExpressionText(lines[0].tree) + " =", {}});
    for (std::size_t k = 1; k < lines.size(); ++k)
        steps.rows.push_back({"= " + ExpressionText(lines[k].tree), Reason(lines[k])});
    if (lines.size() == 1)  // a number already: "+3 =", "= 3"
        steps.rows.push_back({"= " + ExpressionText(expr::Number(lines[0].tree->value)), Reason(lines[0])});
    return steps;
}

}  // namespace

std::string FaultText(const expr::Fault& fault) {
    switch (fault.why) {
    case expr::Fault::Why::NotExact:
        return "La divisi\u00F3n " + Said(fault.a) + " : " + Said(fault.b) + " no es exacta: " + Said(fault.a) +
               " no es m\u00FAltiplo de " + Said(fault.b) + ", y el cociente no es un n\u00FAmero entero.";
    case expr::Fault::Why::ByZero:
        return "Hay que dividir " + Said(fault.a) + " entre 0, y entre 0 no se puede dividir.";
    case expr::Fault::Why::NotSquare:
        return Said(fault.a) + " no es un cuadrado perfecto: su ra\u00EDz cuadrada no es un n\u00FAmero entero.";
    case expr::Fault::Why::NegativeRoot:
        return "Hay que hallar la ra\u00EDz cuadrada de " + Said(fault.a) +
               ", y un n\u00FAmero negativo no tiene ra\u00EDz cuadrada: ning\u00FAn n\u00FAmero multiplicado por "
               "s\u00ED mismo da negativo.";
    case expr::Fault::Why::ZeroToZero: return "Hay que calcular 0\u2070, y 0\u2070 no tiene valor.";
    case expr::Fault::Why::NegativeExponent:
        return "Hay una potencia de exponente " + Said(fault.a) +
               ", y aqu\u00ED los exponentes son n\u00FAmeros naturales (0, 1, 2\u2026).";
    case expr::Fault::Why::TooBig:
        return "Un resultado tendr\u00EDa m\u00E1s de " + NumberText(std::to_string(expr::kMostDigits)) +
               " cifras: es demasiado grande para escribirlo.";
    case expr::Fault::Why::TooLongLine:
        return "Una l\u00EDnea del c\u00E1lculo tendr\u00EDa m\u00E1s de " +
               NumberText(std::to_string(expr::kMostLineDigits)) +
               " cifras: es demasiado larga para escribirla paso a paso.";
    }
    return {};
}

namespace {

// Where reading stopped, to start a sentence: "Al principio", "Después de «2 + »".
std::string Where(const ExpressionStop& stop) {
    if (stop.before.find_first_not_of(' ') == std::string::npos) return "Al principio";
    return "Despu\u00E9s de \u00AB" + stop.before + "\u00BB";
}

}  // namespace

std::string StopText(const ExpressionStop& stop) {
    using Why = ExpressionStop::Why;
    const std::string found = "\u00AB" + stop.found + "\u00BB";
    switch (stop.why) {
    case Why::Empty:
        return "Escribe una operaci\u00F3n, por ejemplo 14 + (3 \u2212 5) \u00B7 6 \u2212 2 \u00B7 (\u22125).";
    case Why::Unknown:
        return Where(stop) + " hay " + found +
               ", que no es parte de una operaci\u00F3n: escribe n\u00FAmeros enteros, los signos + \u2212 \u00B7 : ^, "
               "par\u00E9ntesis, |\u2026|, \u221A y op(\u2026).";
    case Why::Decimal:
        return Where(stop) + " hay " + found +
               ": aqu\u00ED solo hay n\u00FAmeros enteros, sin decimales; los miles se separan con un espacio "
               "(12 345).";
    case Why::NumberExpected:
        if (stop.found.empty())
            return "La operaci\u00F3n acaba en \u00AB" + stop.before + "\u00BB: falta un n\u00FAmero al final.";
        return Where(stop) + " falta un n\u00FAmero antes de " + found + ".";
    case Why::TwoSigns: {
        const std::string sign = stop.found == "+" ? "+" : "\u2212";
        const bool first = stop.before.find_first_not_of(" +-\u2013\u2212") == std::string::npos;
        return Where(stop) +
               " hay dos signos seguidos: el segundo va entre par\u00E9ntesis con su n\u00FAmero, como en " +
               (first ? "\u2212(" + sign + "3)." : "3 + (" + sign + "2).");
    }
    case Why::SideBySide:
        return Where(stop) + " falta una operaci\u00F3n (+, \u2212, \u00B7 o :) antes de " + found + ".";
    case Why::Unclosed:
        return Where(stop) + " se abre " + found + " y no se cierra: falta " +
               (stop.found == "|" ? std::string("la otra barra |") : "su cierre") + ".";
    case Why::Unopened: return Where(stop) + " sobra " + found + ": no hay nada abierto que cerrar.";
    case Why::Mismatch:
        return Where(stop) + " hay " + found +
               ", que no cierra lo que est\u00E1 abierto: ( se cierra con ), [ con ], { con } y | con |.";
    case Why::EmptyBracket: return Where(stop) + " hay " + found + " sin nada dentro.";
    case Why::NegativeExponent:
        return Where(stop) + " hay un exponente negativo: aqu\u00ED los exponentes son n\u00FAmeros naturales.";
    case Why::OpWithout: return "El opuesto se escribe con par\u00E9ntesis, como op(\u22125).";
    case Why::TooLong:
        return "Hay un n\u00FAmero de m\u00E1s de " + NumberText(std::to_string(expr::kMostDigits)) + " cifras.";
    case Why::TooDeep: return "Hay demasiados par\u00E9ntesis unos dentro de otros.";
    }
    return {};
}

namespace {

std::string Units(const Integer& n) { return Said(n) + (n == 1 ? " unidad" : " unidades"); }
// "se avanzan 4 unidades", "se avanza 1 unidad".
std::string Moves(const char* verb, const Integer& n) { return std::string(verb) + (n == 1 ? " " : "n ") + Units(n); }

// The number lines of a working: the last sum of two integers, the first opposite, the first
// absolute value, when small enough to draw.
std::optional<NumberLine> Jump(const std::vector<expr::Line>& lines) {
    if (lines.size() < 2 || !(lines.back().did & expr::kSums) || lines.back().inside != 0) return std::nullopt;
    const expr::Node& pair = *lines[lines.size() - 2].tree;
    if (pair.kind != Kind::Sum || pair.terms.size() != 2) return std::nullopt;
    const auto signed_ = [](const expr::Term& t) {
        return t.minus ? Integer(-expr::ValueOf(t.node)) : expr::ValueOf(t.node);
    };
    const Integer a = signed_(pair.terms[0]), b = signed_(pair.terms[1]), to = a + b;
    if (abs(a) > kLongestJump || abs(to) > kLongestJump || b == 0) return std::nullopt;
    NumberLine line{NumberLine::Shows::Jump, a.get_si(), to.get_si(), {}, {}};
    line.text =
        ExpressionText(lines[lines.size() - 2].tree) + " en la recta num\u00E9rica: desde " + Said(a) + " se " +
        (b > 0 ? Moves("avanza", b) + " hacia la derecha" : Moves("retrocede", abs(b)) + " hacia la izquierda") +
        " y se llega a " + Said(to) + ".";
    return line;
}

// The first node of `kind` whose inside is a number, in writing order.
const expr::Node* FirstOf(const NodePtr& node, Kind kind) {
    if (node->kind == kind && expr::Ready(node->inner)) return node.get();
    const expr::Node* found = nullptr;
    const auto look = [&](const NodePtr& child) {
        if (found == nullptr && child) found = FirstOf(child, kind);
    };
    for (const expr::Term& t : node->terms) look(t.node);
    for (const expr::Factor& f : node->factors) look(f.node);
    look(node->inner);
    look(node->exponent);
    return found;
}

std::optional<NumberLine> AroundZero(const std::vector<expr::Line>& lines, Kind kind) {
    const unsigned flag = kind == Kind::Abs ? expr::kAbsolute : expr::kOpposite;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (!((lines[k].did | lines[k].inside) & flag)) continue;
        const expr::Node* node = FirstOf(lines[k - 1].tree, kind);
        if (node == nullptr) return std::nullopt;
        const Integer& a = expr::ValueOf(node->inner);
        if (abs(a) > kLongestJump) return std::nullopt;
        const std::string written = kind == Kind::Abs ? "|" + Said(a) + "|" : "op(" + Said(a) + ")";
        if (kind == Kind::Abs)
            return NumberLine{NumberLine::Shows::Distance,
                              a.get_si(),
                              0,
                              written + " en la recta num\u00E9rica: de " + Said(a) + " a 0 hay " + Units(abs(a)) +
                                  "; el valor absoluto es esa distancia, " + Said(abs(a)) + ".",
                              {}};
        const std::string said = a == 0 ? "0 es su propio opuesto: est\u00E1 en el 0."
                                        : Said(a) + " y su opuesto, " + Said(-a) +
                                              ", est\u00E1n a la misma distancia de 0 (" + Units(abs(a)) +
                                              "), uno a cada lado.";
        return NumberLine{NumberLine::Shows::Opposite,
                          a.get_si(),
                          Integer(-a).get_si(),
                          written + " en la recta num\u00E9rica: " + said,
                          {}};
    }
    return std::nullopt;
}

}  // namespace

Document CombinedWorking(std::string_view expression, bool one_per_line, const std::string& heading) {
    Document d{Heading(heading)};
    const ExpressionRead read = ReadExpression(expression);
    if (read.stop) {
        d.push_back(Text("No se puede leer la operaci\u00F3n. " + StopText(*read.stop)));
        return d;
    }
    const expr::Working working = expr::WorkOut(read.tree, one_per_line);
    if (working.fault) {
        d.push_back(Text(ExpressionText(read.tree) + " no se puede calcular paso a paso con n\u00FAmeros enteros. " +
                         FaultText(*working.fault)));
        return d;
    }
    d.push_back(StepsBlock(StepsOf(working.lines, {})));
    if (const auto other = expr::BracketsFirst(read.tree)) d.push_back(StepsBlock(StepsOf(*other, kOtherWay)));
    return d;
}

namespace {

// A first step on the number line for a sum of two integers, an absolute value or an opposite:
// where to start and which way to go, never where one arrives.
std::optional<std::string> NumberLineStep(const NodePtr& tree) {
    if (tree->kind == Kind::Sum && tree->terms.size() == 2 && expr::Ready(tree->terms[0].node) &&
        expr::Ready(tree->terms[1].node)) {
        const auto signed_ = [](const expr::Term& t) {
            return t.minus ? Integer(-expr::ValueOf(t.node)) : expr::ValueOf(t.node);
        };
        const Integer a = signed_(tree->terms[0]), b = signed_(tree->terms[1]);
        if (abs(a) > kLongestJump || abs(b) > kLongestJump || b == 0) return std::nullopt;
        return "En la recta num\u00E9rica: parte de " + Said(a) + " y " +
               (b > 0 ? "avanza " + Units(b) + " hacia la derecha."
                      : "retrocede " + Units(abs(b)) + " hacia la izquierda.");
    }
    if (const expr::Node* bars = FirstOf(tree, Kind::Abs))
        return "En la recta num\u00E9rica, |" + Said(expr::ValueOf(bars->inner)) + "| es la distancia de " +
               Said(expr::ValueOf(bars->inner)) + " al 0.";
    if (const expr::Node* op = FirstOf(tree, Kind::Opposite))
        return "En la recta num\u00E9rica, el opuesto de " + Said(expr::ValueOf(op->inner)) +
               " est\u00E1 al otro lado del 0, a la misma distancia.";
    return std::nullopt;
}

}  // namespace

std::vector<std::string> CombinedSteps(std::string_view expression) {
    const ExpressionRead read = ReadExpression(expression);
    if (read.stop) return {};
    const expr::Working working = expr::WorkOut(read.tree, false);
    if (working.fault || working.lines.size() < 2) return {};
    const std::vector<expr::Line>& lines = working.lines;
    // The last line is the answer: of it, only what to do.
    std::vector<std::string> steps;
    if (std::optional<std::string> line = NumberLineStep(lines[0].tree)) steps.push_back(std::move(*line));
    for (std::size_t k = 1; k + 1 < lines.size(); ++k)
        steps.push_back("= " + ExpressionText(lines[k].tree) + "   \u2014 " + Reason(lines[k]));
    std::string last = Reason(lines.back());
    if (last[0] >= 'A' && last[0] <= 'Z') last[0] = static_cast<char>(last[0] - 'A' + 'a');
    steps.push_back("\u00DAltimo paso: " + last + ".");
    return steps;
}

Document CombinedSection(std::string_view expression, bool one_per_line) {
    return CombinedWorking(expression, one_per_line, kHeading);
}

Document NumberLineSection(std::string_view expression, bool one_per_line) {
    const ExpressionRead read = ReadExpression(expression);
    if (read.stop) return {};
    const expr::Working working = expr::WorkOut(read.tree, one_per_line);
    if (working.fault) return {};
    Document d;
    for (const auto& line :
         {Jump(working.lines), AroundZero(working.lines, Kind::Opposite), AroundZero(working.lines, Kind::Abs)}) {
        if (!line) continue;
        if (d.empty()) d.push_back(Heading("En la recta num\u00E9rica"));
        d.push_back(NumberLineBlock(*line));
    }
    return d;
}

Document CalculatorNote(std::string_view expression, std::string_view calculator_value) {
    const ExpressionRead school = ReadExpression(expression);
    const ExpressionRead calculator = ReadExpression(expression, Notation::Calculator);
    if (school.stop || calculator.stop) return {};
    const expr::Evaluated ours = expr::Evaluate(school.tree), theirs = expr::Evaluate(calculator.tree);
    if (ours.value && theirs.value && *ours.value == *theirs.value) return {};
    const std::string shown(calculator_value);
    const std::string as_read = ExpressionText(calculator.tree);
    std::string said = "La calculadora da " + shown + ". ";
    const bool decimals = theirs.fault && (theirs.fault->why == expr::Fault::Why::NotExact ||
                                           theirs.fault->why == expr::Fault::Why::NegativeExponent);
    if (theirs.value)
        said += "Lee la operaci\u00F3n como " + as_read + ", que vale " + Said(*theirs.value) + ".";
    else if (!decimals)
        return {};  // it has no value either: the working says why
    else if (as_read == ExpressionText(school.tree))
        said += "Calcula con decimales.";
    else
        said += "Calcula con decimales, y lee la operaci\u00F3n como " + as_read + ".";
    said += ours.value ? " En clase, con la jerarqu\u00EDa de las operaciones, se lee " + ExpressionText(school.tree) +
                             ", que vale " + Said(*ours.value) + "."
                       : " Paso a paso con n\u00FAmeros enteros no se puede calcular. " + FaultText(*ours.fault);
    return {Text(said)};
}

}  // namespace learn
