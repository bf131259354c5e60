// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working of a combined operation of 255 characters, as long as the operation panel takes:
// read, worked line by line and written as text, with the operations side by side and one per
// line. Must stay under 1 ms, so that the Procedimiento follows the pupil's typing.
#include <benchmark/benchmark.h>

#include <string>

#include "learn/combined.h"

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

}  // namespace
