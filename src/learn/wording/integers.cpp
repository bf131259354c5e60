// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the exercises with integers that are not an operation: ordering (with its number
// line) and the steps of a word problem.
#include <algorithm>

#include "learn/school/writing.h"
#include "learn/wording/problems.h"
#include "learn/wording/questions.h"
#include "learn/wording/sections.h"
#include "learn/wording/steps.h"
#include "util/translation.h"

namespace learn {

namespace {

// Builds the worked solution for ordering integers and the step-by-step help for ordering and for
// signed word problems. The ordering functions take the numbers as given and sort or count them
// without changing the caller's list. Nothing is shared between calls except the limit below,
// which decides whether a solution gets a number line.
constexpr std::int64_t kWidest = 20;  // a number line is drawn from −20 to 20 at most

std::string Listed(const std::vector<std::int64_t>& numbers) {
    std::vector<std::string> said;
    for (std::int64_t n : numbers) said.push_back(NumberText(n));
    return JoinList(said);
}

}  // namespace

// Sorts a copy, so the caption can show both the given order and the sorted one. `numbers` must
// not be empty, because the first and last sorted values are read.
Document OrderSolution(const std::vector<std::int64_t>& numbers) {
    std::vector<std::int64_t> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    Document d{Heading(util::Tr("integers", "Ordenar números enteros")),
               Text(util::Tr("integers",
                             "En la recta numérica, de dos números es menor el que está más a la izquierda. Cualquier "
                             "negativo es menor que 0 y que cualquier positivo; entre dos negativos, es menor el de "
                             "mayor valor absoluto, el que está más lejos del 0."))};
    // After sorting, checking the two ends covers every number: −21 and 3 get no number line, only
    // the text and the formula.
    if (sorted.front() >= -kWidest && sorted.back() <= kWidest) {
        NumberLine line;
        line.shows = NumberLine::Shows::Points;
        line.points = numbers;
        //: %1 lists the numbers as given, %2 the same numbers from least to greatest
        line.text = util::Fill(util::Tr("integers", "%1 en la recta numérica: de izquierda a derecha, %2."),
                               {Listed(numbers), Listed(sorted)});
        d.push_back(NumberLineBlock(std::move(line)));
    }
    d.push_back(Formula(questions::OrderKey(numbers)));
    return d;
}

// The steps depend on how many negatives there are: −3, 5, 0 gets the step on negatives going
// first, −3, −5 only the one comparing absolute values, and −3, −5, 2 both.
std::vector<std::string> OrderSteps(const std::vector<std::int64_t>& numbers) {
    std::vector<std::string> steps{
        util::Tr("integers", "Imagina los números en la recta numérica: el menor es el que está más a la izquierda.")};
    const auto negatives = std::count_if(numbers.begin(), numbers.end(), [](std::int64_t n) { return n < 0; });
    // With negatives alone there is no 0 or positive to place them before, so the step is left
    // out.
    if (negatives > 0 && negatives < static_cast<std::ptrdiff_t>(numbers.size()))
        steps.push_back(util::Tr("integers", "Los negativos van antes que el 0 y que los positivos."));
    if (negatives >= 2)
        steps.push_back(util::Tr(
            "integers", "Entre dos negativos es menor el de mayor valor absoluto: el que está más lejos del 0."));
    return steps;
}

std::vector<std::string> SignedProblemSteps(const SignedStory& story) {
    std::vector<std::string> steps{story.signs() + "."};
    // For example, 5 years on from 3 a. C. is −3 + 5 = 2, and the added 1 gives 3 d. C.
    if (story.years)
        steps.push_back(util::Tr("integers",
                                 "Cuidado: no hay año 0. Al pasar de antes de Cristo a después de Cristo, se suma 1 a "
                                 "lo que da la operación."));
    steps.push_back(util::Tr("integers",
                             "¿Qué datos llevan signo −? Escribe la operación con cada dato con su signo y "
                             "calcúlala."));
    return steps;
}

}  // namespace learn
