// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working of a combined operation of 255 characters, as long as the operation panel takes:
// read, worked line by line and written as text, with the operations side by side and one per
// line. Must stay under 1 ms, so that the Procedimiento follows the pupil's typing.
#include <benchmark/benchmark.h>

#include <string>

#include "learn/combined.h"
#include "learn/practice.h"

namespace {

// Textbook operations joined by "+" up to 255 characters.
std::string Long() {
    const std::string piece = "(-12 + (5 - (2 - 4*3) : (-5) + 1) - 3*(-2)^3 + |7 - 10|*op(-4))";
    std::string text = piece;
    while (text.size() + 3 + piece.size() <= 255) text += " + " + piece;
    while (text.size() + 2 <= 255) text += "+1";
    return text + std::string(255 - text.size(), ' ');
}

void BM_CombinedWorking(benchmark::State& state) {
    const std::string text = Long();
    const bool one_per_line = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(learn::PlainText(learn::CombinedSection(text, one_per_line)));
    const std::string worked = learn::PlainText(learn::CombinedSection(text, one_per_line));
    if (worked.find("\n  = ") == std::string::npos) state.SkipWithError("the operation was not worked");
    state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_CombinedWorking)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A pupil's answer of 2,000 characters to an exercise of combined operations, checked line by
// line with the first wrong line diagnosed. Must stay under 1 ms, as every check does.
std::string FortyOperations() {
    std::string line = "1";
    for (int k = 0; k < 20; ++k) line += " - (-2) * 3";
    return line;
}

std::string AnswerOf2000(int shape) {
    std::string answer;
    switch (shape) {
    case 0:  // a chain of right lines, the last one wrong
        while (answer.size() < 1980) answer += "-9 - 24 : 6 + (-10) = ";
        return answer + "-33 : 6 + (-10)";
    case 1:  // one long line after the operation, wrong
        answer = "1";
        while (answer.size() < 2000) answer += " + (-1) - (-1)";
        return answer + " + 1";
    case 2: {  // two long lines, the second wrong: the mistakes tried on a long line before
        std::string line = "1";
        while (line.size() < 995) line += " + (-2) * 3 - (-6)";
        return line + " = " + line + " + 1";
    }
    default: {  // a line before as long as is tried: 40 operations, then a wrong line
        const std::string line = FortyOperations();
        answer = line;
        while (answer.size() < 1980) answer += " = " + line;
        return answer + " = 5";
    }
    }
}

void BM_CheckCombinedAnswer(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    const std::string expression = shape == 0 ? "-9 - 24 : 6 + (-10)" : shape == 3 ? FortyOperations() : "1";
    const std::string answer = AnswerOf2000(shape);
    for (auto _ : state) benchmark::DoNotOptimize(learn::CheckCombined(expression, answer));
    if (learn::CheckCombined(expression, answer).correct) state.SkipWithError("a wrong answer was right");
    state.SetLabel(std::to_string(answer.size()) + " characters");
}
BENCHMARK(BM_CheckCombinedAnswer)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
