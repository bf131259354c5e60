// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the score and of the progress kept between runs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "learn/document.h"

namespace learn::progress {

// "Aciertos: 3 de 5, con pistas: 1".
std::string Score(int right, int done, int with_hints);
// "Paso 2: 180 : 2 = 90".
std::string Step(std::size_t number, const std::string& step);

// One kind's progress: its name and its counts.
struct Line {
    std::string name;
    int done, right, with_hints, streak;
};
// "12 hechos, 8 bien sin ayuda, 2 con pistas, racha de 3".
std::string Summary(const Line& line);
// Every kind as a table, then the kinds that need work (by name).
Document Report(const std::vector<Line>& lines, const std::vector<std::string>& needing_work);

}  // namespace learn::progress
