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
    int skipped = 0;
};
// "12 hechos, 8 bien sin ayuda, 2 con pistas, racha de 3".
std::string Summary(const Line& line);
// Every kind as a table, then the kinds that need work (by name).
Document Report(const std::vector<Line>& lines, const std::vector<std::string>& needing_work);

// Whose progress is handed in, and on what day.
struct Pupil {
    std::string name;
    std::string course;  // may be empty: the line is then left out
    int year = 0, month = 1, day = 1;
};
// A day as school writes it: "17 de diciembre de 2026".
std::string Date(int year, int month, int day);
// The progress handed in to the teacher: the pupil, the course and the date, every kind's counts
// (done, right without help, with hints, skipped), what the columns count and what needs work.
Document HandedIn(const Pupil& pupil, const std::vector<Line>& lines, const std::vector<std::string>& needing_work);

}  // namespace learn::progress
