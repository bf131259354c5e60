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
#include "util/translation.h"

namespace learn {

using expr::Integer;
using expr::Kind;
using expr::NodePtr;

namespace {

constexpr std::size_t kShortDigits = 24;  // a longer number is named by its size in a sentence
constexpr long kLongestJump = 20;         // a number line is drawn from −20 to 20 at most

// A number in a sentence: in full, or by its number of digits when it is very long.
std::string Said(const Integer& v) {
    const std::string digits = Integer(abs(v)).get_str();
    if (digits.size() > kShortDigits)
        //: a very long number named in a sentence; %1 is its number of digits
        return util::Fill(util::Tr("combined", "un n\u00FAmero de %1 cifras"),
                          {NumberText(std::to_string(digits.size()))});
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
        names.push_back(util::Tr("combined", "la potencia se escribe como producto"));
    else if (did & expr::kPowers)
        names.push_back(util::Tr("combined", "potencias"));
    if (did & expr::kRoots) names.push_back(util::Tr("combined", "raíces"));
    if (did & expr::kAbsolute) names.push_back(util::Tr("combined", "valor absoluto"));
    if (did & expr::kOpposite) names.push_back(util::Tr("combined", "opuesto"));
    if (did & expr::kProducts)
        names.push_back(util::Tr("combined", "multiplicaciones y divisiones de izquierda a derecha"));
    if (did & expr::kTogether)
        names.push_back(util::Tr("combined", "se suman los n\u00FAmeros del mismo signo"));
    else if (did & expr::kSums)
        names.push_back(util::Tr("combined", "sumas y restas de izquierda a derecha"));
    if (did & expr::kUnbracket)
        names.push_back(inside ? util::Tr("combined", "se quitan los par\u00E9ntesis de los n\u00FAmeros")
                               : util::Tr("combined", "se quitan los par\u00E9ntesis"));
    return names;
}

// The sign rules used in a line.
std::vector<std::string> SignRules(unsigned did) {
    std::vector<std::string> rules;
    const bool power = (did & expr::kPowers) && !(did & expr::kPowerAsProduct);
    if (did & expr::kEvenPower)
        rules.push_back(power ? util::Tr("combined", "base negativa y exponente par: positivo")
                              : util::Tr("combined", "n\u00FAmero par de factores negativos: positivo"));
    if (did & expr::kOddPower)
        rules.push_back(power ? util::Tr("combined", "base negativa y exponente impar: negativo")
                              : util::Tr("combined", "n\u00FAmero impar de factores negativos: negativo"));
    if (did & expr::kMinusOfPower) rules.push_back(util::Tr("combined", "el signo menos no forma parte de la base"));
    if (did & expr::kMinusBracket)
        rules.push_back(util::Tr("combined", "un menos delante del par\u00E9ntesis cambia los signos de dentro"));
    if (did & expr::kMinusMinus) rules.push_back(util::Tr("combined", "menos por menos, m\u00E1s"));
    if (did & expr::kPlusMinus) rules.push_back(util::Tr("combined", "m\u00E1s por menos, menos"));
    if (did & expr::kMinusPlus) rules.push_back(util::Tr("combined", "menos por m\u00E1s, menos"));
    if (did & expr::kMinusMinusDiv) rules.push_back(util::Tr("combined", "menos entre menos, m\u00E1s"));
    if (did & expr::kPlusMinusDiv) rules.push_back(util::Tr("combined", "m\u00E1s entre menos, menos"));
    if (did & expr::kMinusPlusDiv) rules.push_back(util::Tr("combined", "menos entre m\u00E1s, menos"));
    return rules;
}

std::string Joined(const std::vector<std::string>& parts, const char* joint) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : joint) + part;
    return out;
}

// The operations done inside brackets or bars: "primero los paréntesis (sumas y restas…)".
std::string Inside(const expr::Line& line) {
    const std::string done = Joined(Operations(line.inside, true), "; ");
    const bool brackets = line.did & expr::kWithinBrackets, bars = line.did & expr::kWithinBars;
    if (brackets && bars)
        //: %1 lists the operations done inside, separated by «; »
        return util::Fill(util::Tr("combined", "primero los par\u00E9ntesis y las barras (%1)"), {done});
    if (bars)
        //: %1 lists the operations done inside, separated by «; »
        return util::Fill(util::Tr("combined", "primero dentro de las barras del valor absoluto (%1)"), {done});
    //: %1 lists the operations done inside, separated by «; »
    return util::Fill(util::Tr("combined", "primero los par\u00E9ntesis (%1)"), {done});
}

// What was done to reach a line: "Primero los paréntesis (sumas y restas…); multiplicaciones…;
// menos por menos, más".
std::string Reason(const expr::Line& line) {
    std::vector<std::string> parts;
    if (line.inside != 0) parts.push_back(Inside(line));
    for (std::string& name : Operations(line.did)) parts.push_back(std::move(name));
    for (std::string& rule : SignRules(line.did | line.inside)) parts.push_back(std::move(rule));
    if (parts.empty()) return util::Tr("combined", "Ya es un n\u00FAmero entero");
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
        //: %1 is the dividend, %2 the divisor
        return util::Fill(util::Tr("combined",
                                   "La divisi\u00F3n %1 : %2 no es exacta: %1 no es m\u00FAltiplo de %2, "
                                   "y el cociente no es un n\u00FAmero entero."),
                          {Said(fault.a), Said(fault.b)});
    case expr::Fault::Why::ByZero:
        return util::Fill(util::Tr("combined", "Hay que dividir %1 entre 0, y entre 0 no se puede dividir."),
                          {Said(fault.a)});
    case expr::Fault::Why::NotSquare:
        return util::Fill(
            util::Tr("combined", "%1 no es un cuadrado perfecto: su ra\u00EDz cuadrada no es un n\u00FAmero entero."),
            {Said(fault.a)});
    case expr::Fault::Why::NegativeRoot:
        return util::Fill(util::Tr("combined",
                                   "Hay que hallar la ra\u00EDz cuadrada de %1, y un n\u00FAmero negativo no "
                                   "tiene ra\u00EDz cuadrada: ning\u00FAn n\u00FAmero multiplicado por "
                                   "s\u00ED mismo da negativo."),
                          {Said(fault.a)});
    case expr::Fault::Why::ZeroToZero:
        return util::Tr("combined", "Hay que calcular 0\u2070, y 0\u2070 no tiene valor.");
    case expr::Fault::Why::NegativeExponent:
        return util::Fill(util::Tr("combined",
                                   "Hay una potencia de exponente %1, y aqu\u00ED los exponentes son "
                                   "n\u00FAmeros naturales (0, 1, 2\u2026)."),
                          {Said(fault.a)});
    case expr::Fault::Why::TooBig:
        //: %1 is the largest number of digits allowed
        return util::Fill(util::Tr("combined",
                                   "Un resultado tendría más de %1 cifras: es demasiado grande "
                                   "para escribirlo."),
                          {NumberText(std::to_string(expr::kMostDigits))});
    case expr::Fault::Why::TooLongLine:
        //: %1 is the largest number of digits allowed in a line
        return util::Fill(util::Tr("combined",
                                   "Una línea del cálculo tendría más de %1 cifras: es "
                                   "demasiado larga para escribirla paso a paso."),
                          {NumberText(std::to_string(expr::kMostLineDigits))});
    }
    return {};
}

namespace {

// Where reading stopped, to start a sentence: "Al principio", "Después de «2 + »".
std::string Where(const ExpressionStop& stop) {
    if (stop.before.find_first_not_of(' ') == std::string::npos)
        //: begins a sentence on where reading stopped: "Al principio hay «x»…"
        return util::Tr("combined", "Al principio");
    //: begins a sentence on where reading stopped; %1 is what was read before
    return util::Fill(util::Tr("combined", "Despu\u00E9s de \u00AB%1\u00BB"), {stop.before});
}

// A sentence on where reading stopped: %1 in `pattern` is Where, %2 what was found there.
std::string Stopped(const ExpressionStop& stop, const std::string& pattern) {
    return util::Fill(pattern, {Where(stop), stop.found});
}

// Two signs side by side: the second goes in brackets with its number, as in the example.
std::string TwoSigns(const ExpressionStop& stop) {
    const std::string sign = stop.found == "+" ? "+" : "\u2212";
    const bool first = stop.before.find_first_not_of(" +-\u2013\u2212") == std::string::npos;
    //: %1 is where reading stopped, %2 an example such as «3 + (−2)»
    return util::Fill(util::Tr("combined",
                               "%1 hay dos signos seguidos: el segundo va entre par\u00E9ntesis con su "
                               "n\u00FAmero, como en %2."),
                      {Where(stop), first ? "\u2212(" + sign + "3)" : "3 + (" + sign + "2)"});
}

}  // namespace

std::string StopText(const ExpressionStop& stop) {
    using Why = ExpressionStop::Why;
    switch (stop.why) {
    case Why::Empty: return util::Tr("combined", "Escribe una operación, por ejemplo 14 + (3 − 5) · 6 − 2 · (−5).");
    case Why::Unknown:
        //: %1 is where reading stopped ("Al principio", "Después de «2 + »"), %2 what was found there
        return Stopped(stop, util::Tr("combined",
                                      "%1 hay \u00AB%2\u00BB, que no es parte de una operaci\u00F3n: escribe "
                                      "n\u00FAmeros enteros, los signos + \u2212 \u00B7 : ^, "
                                      "par\u00E9ntesis, |\u2026|, \u221A y op(\u2026)."));
    case Why::Decimal:
        //: %1 is where reading stopped, %2 what was found there
        return Stopped(stop, util::Tr("combined",
                                      "%1 hay \u00AB%2\u00BB: aqu\u00ED solo hay n\u00FAmeros enteros, sin "
                                      "decimales; los miles se separan con un espacio (12 345)."));
    case Why::NumberExpected:
        if (stop.found.empty())
            //: %1 is the end of what was written
            return util::Fill(
                util::Tr("combined", "La operaci\u00F3n acaba en \u00AB%1\u00BB: falta un n\u00FAmero al final."),
                {stop.before});
        //: %1 is where reading stopped, %2 what was found there
        return Stopped(stop, util::Tr("combined", "%1 falta un n\u00FAmero antes de \u00AB%2\u00BB."));
    case Why::TwoSigns: return TwoSigns(stop);
    case Why::SideBySide:
        //: %1 is where reading stopped, %2 what was found there
        return Stopped(
            stop, util::Tr("combined", "%1 falta una operaci\u00F3n (+, \u2212, \u00B7 o :) antes de \u00AB%2\u00BB."));
    case Why::Unclosed:
        if (stop.found == "|")
            //: %1 is where reading stopped, %2 the bar | left open
            return Stopped(stop,
                           util::Tr("combined", "%1 se abre \u00AB%2\u00BB y no se cierra: falta la otra barra |."));
        //: %1 is where reading stopped, %2 the bracket left open
        return Stopped(stop, util::Tr("combined", "%1 se abre \u00AB%2\u00BB y no se cierra: falta su cierre."));
    case Why::Unopened:
        //: %1 is where reading stopped, %2 what was found there
        return Stopped(stop, util::Tr("combined", "%1 sobra \u00AB%2\u00BB: no hay nada abierto que cerrar."));
    case Why::Mismatch:
        //: %1 is where reading stopped, %2 what was found there
        return Stopped(stop, util::Tr("combined",
                                      "%1 hay \u00AB%2\u00BB, que no cierra lo que est\u00E1 abierto: ( se "
                                      "cierra con ), [ con ], { con } y | con |."));
    case Why::EmptyBracket:
        //: %1 is where reading stopped, %2 the brackets found empty
        return Stopped(stop, util::Tr("combined", "%1 hay \u00AB%2\u00BB sin nada dentro."));
    case Why::NegativeExponent:
        //: %1 is where reading stopped
        return Stopped(stop, util::Tr("combined",
                                      "%1 hay un exponente negativo: aqu\u00ED los exponentes son "
                                      "n\u00FAmeros naturales."));
    case Why::OpWithout: return util::Tr("combined", "El opuesto se escribe con paréntesis, como op(−5).");
    case Why::TooLong:
        //: %1 is the largest number of digits allowed
        return util::Fill(util::Tr("combined", "Hay un n\u00FAmero de m\u00E1s de %1 cifras."),
                          {NumberText(std::to_string(expr::kMostDigits))});
    case Why::TooDeep: return util::Tr("combined", "Hay demasiados par\u00E9ntesis unos dentro de otros.");
    }
    return {};
}

namespace {

// A distance on the number line: "1 unidad", "4 unidades".
std::string Units(const Integer& n) {
    if (n == 1)
        //: a distance on the number line; %1 is 1
        return util::Fill(util::Tr("combined", "%1 unidad"), {Said(n)});
    //: a distance on the number line; %1 is the number of units
    return util::Fill(util::Tr("combined", "%1 unidades"), {Said(n)});
}

// The jump of a sum from a to a + b on the number line.
std::string JumpText(const std::string& sum, const Integer& a, const Integer& b, const Integer& to) {
    std::string pattern;
    if (b == 1)
        //: %1 is the sum, %2 where it starts, %3 is 1, %4 where it ends
        pattern = util::Tr(
            "combined", "%1 en la recta num\u00E9rica: desde %2 se avanza %3 unidad hacia la derecha y se llega a %4.");
    else if (b > 0)
        //: %1 is the sum, %2 where it starts, %3 how many units it goes right, %4 where it ends
        pattern = util::Tr("combined",
                           "%1 en la recta num\u00E9rica: desde %2 se avanzan %3 unidades hacia la derecha y se llega "
                           "a %4.");
    else if (b == -1)
        //: %1 is the sum, %2 where it starts, %3 is 1, %4 where it ends
        pattern = util::Tr("combined",
                           "%1 en la recta num\u00E9rica: desde %2 se retrocede %3 unidad hacia la izquierda y se "
                           "llega a %4.");
    else
        //: %1 is the sum, %2 where it starts, %3 how many units it goes left, %4 where it ends
        pattern = util::Tr("combined",
                           "%1 en la recta num\u00E9rica: desde %2 se retroceden %3 unidades hacia la izquierda y se "
                           "llega a %4.");
    return util::Fill(pattern, {sum, Said(a), Said(abs(b)), Said(to)});
}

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
    line.text = JumpText(ExpressionText(lines[lines.size() - 2].tree), a, b, to);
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

// An absolute value |a| on the number line.
std::string DistanceText(const std::string& written, const Integer& a) {
    std::string pattern;
    if (abs(a) == 1)
        //: %1 is the absolute value as written, %2 the number inside, %3 is 1
        pattern = util::Tr("combined",
                           "%1 en la recta num\u00E9rica: de %2 a 0 hay %3 unidad; el valor absoluto es esa "
                           "distancia, %3.");
    else
        //: %1 is the absolute value as written, %2 the number inside, %3 its distance to 0
        pattern = util::Tr("combined",
                           "%1 en la recta num\u00E9rica: de %2 a 0 hay %3 unidades; el valor absoluto es esa "
                           "distancia, %3.");
    return util::Fill(pattern, {written, Said(a), Said(abs(a))});
}

// An opposite op(a) on the number line.
std::string OppositeText(const std::string& written, const Integer& a) {
    if (a == 0)
        //: %1 is op(0)
        return util::Fill(
            util::Tr("combined", "%1 en la recta num\u00E9rica: 0 es su propio opuesto: est\u00E1 en el 0."),
            {written});
    //: %1 is the opposite as written, %2 the number, %3 its opposite, %4 their distance to 0 ("4 unidades")
    return util::Fill(util::Tr("combined",
                               "%1 en la recta num\u00E9rica: %2 y su opuesto, %3, est\u00E1n a la misma distancia de "
                               "0 (%4), uno a cada lado."),
                      {written, Said(a), Said(-a), Units(abs(a))});
}

std::optional<NumberLine> AroundZero(const std::vector<expr::Line>& lines, Kind kind) {
    const unsigned flag = kind == Kind::Abs ? expr::kAbsolute : expr::kOpposite;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (!((lines[k].did | lines[k].inside) & flag)) continue;
        const expr::Node* node = FirstOf(lines[k - 1].tree, kind);
        if (node == nullptr) return std::nullopt;
        const Integer& a = expr::ValueOf(node->inner);
        if (abs(a) > kLongestJump) return std::nullopt;
        const std::string said = Said(a);
        const std::string written = kind == Kind::Abs ? "|" + said + "|" : "op(" + said + ")";
        if (kind == Kind::Abs)
            return NumberLine{NumberLine::Shows::Distance, a.get_si(), 0, DistanceText(written, a), {}};
        return NumberLine{NumberLine::Shows::Opposite, a.get_si(), Integer(-a).get_si(), OppositeText(written, a), {}};
    }
    return std::nullopt;
}

}  // namespace

namespace {

// Why an expression cannot be read or worked; empty when it can.
std::string WhyNot(const ExpressionRead& read, const expr::Working* working) {
    //: %1 says why, in a sentence
    if (read.stop)
        return util::Fill(util::Tr("combined", "No se puede leer la operaci\u00F3n. %1"), {StopText(*read.stop)});
    if (working != nullptr && working->fault)
        //: %1 is the operation, %2 says why, in a sentence
        return util::Fill(util::Tr("combined", "%1 no se puede calcular paso a paso con n\u00FAmeros enteros. %2"),
                          {ExpressionText(read.tree), FaultText(*working->fault)});
    return {};
}

}  // namespace

std::string Unworkable(std::string_view expression) {
    const ExpressionRead read = ReadExpression(expression);
    if (read.stop) return WhyNot(read, nullptr);
    const expr::Working working = expr::WorkOut(read.tree, false);
    return WhyNot(read, &working);
}

Document CombinedWorking(std::string_view expression, bool one_per_line, const std::string& heading) {
    Document d{Heading(heading)};
    const ExpressionRead read = ReadExpression(expression);
    if (read.stop) {
        d.push_back(Text(WhyNot(read, nullptr)));
        return d;
    }
    const expr::Working working = expr::WorkOut(read.tree, one_per_line);
    if (working.fault) {
        d.push_back(Text(WhyNot(read, &working)));
        return d;
    }
    d.push_back(StepsBlock(StepsOf(working.lines, {})));
    if (const auto other = expr::BracketsFirst(read.tree))
        d.push_back(
            StepsBlock(StepsOf(*other, util::Tr("combined", "Otra forma: quitando primero los par\u00E9ntesis"))));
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
        if (b > 0)
            //: %1 is where to start, %2 how far to go ("4 unidades")
            return util::Fill(
                util::Tr("combined", "En la recta num\u00E9rica: parte de %1 y avanza %2 hacia la derecha."),
                {Said(a), Units(b)});
        //: %1 is where to start, %2 how far to go ("4 unidades")
        return util::Fill(
            util::Tr("combined", "En la recta num\u00E9rica: parte de %1 y retrocede %2 hacia la izquierda."),
            {Said(a), Units(abs(b))});
    }
    if (const expr::Node* bars = FirstOf(tree, Kind::Abs))
        return util::Fill(util::Tr("combined", "En la recta num\u00E9rica, |%1| es la distancia de %1 al 0."),
                          {Said(expr::ValueOf(bars->inner))});
    if (const expr::Node* op = FirstOf(tree, Kind::Opposite))
        return util::Fill(util::Tr("combined",
                                   "En la recta num\u00E9rica, el opuesto de %1 est\u00E1 al otro lado del 0, "
                                   "a la misma distancia."),
                          {Said(expr::ValueOf(op->inner))});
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
    //: %1 is what the last step does, as in the reasons of the working
    steps.push_back(util::Fill(util::Tr("combined", "\u00DAltimo paso: %1."), {last}));
    return steps;
}

Document CombinedSection(std::string_view expression, bool one_per_line) {
    return CombinedWorking(expression, one_per_line, util::Tr("combined", "Operaciones combinadas"));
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
        if (d.empty()) d.push_back(Heading(util::Tr("combined", "En la recta num\u00E9rica")));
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
    const std::string as_read = ExpressionText(calculator.tree);
    const bool decimals = theirs.fault && (theirs.fault->why == expr::Fault::Why::NotExact ||
                                           theirs.fault->why == expr::Fault::Why::NegativeExponent);
    if (!theirs.value && !decimals) return {};  // it has no value either: the working says why
    //: %1 is the value the calculator shows
    std::string said = util::Fill(util::Tr("combined", "La calculadora da %1."), {calculator_value}) + " ";
    if (theirs.value)
        //: %1 is the operation as the calculator reads it, %2 its value
        said += util::Fill(util::Tr("combined", "Lee la operaci\u00F3n como %1, que vale %2."),
                           {as_read, Said(*theirs.value)});
    else if (as_read == ExpressionText(school.tree))
        said += util::Tr("combined", "Calcula con decimales.");
    else
        //: %1 is the operation as the calculator reads it
        said += util::Fill(util::Tr("combined", "Calcula con decimales, y lee la operaci\u00F3n como %1."), {as_read});
    said += " ";
    if (ours.value)
        //: %1 is the operation as read at school, %2 its value
        said +=
            util::Fill(util::Tr("combined", "En clase, con la jerarquía de las operaciones, se lee %1, que vale %2."),
                       {ExpressionText(school.tree), Said(*ours.value)});
    else
        said += util::Tr("combined", "Paso a paso con n\u00FAmeros enteros no se puede calcular.") + " " +
                FaultText(*ours.fault);
    return {Text(said)};
}

}  // namespace learn
