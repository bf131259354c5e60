// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the practice room knows of every kind of exercise, beside the table of kinds.
#pragma once

#include <cstdint>

#include "learn/exercises.h"
#include "learn/wording/problems.h"

namespace learn {

// An m.c.d., an m.c.m. or a word problem: an exercise on a group of numbers.
bool IsGroupKind(Kind kind);
// A group exercise asks for the m.c.d. (else for the m.c.m.).
bool AsksGcd(const Exercise& e);
// The story a word problem tells.
const Story& StoryOf(const Exercise& e);
// What a group exercise asks for: the m.c.d. or the m.c.m. of its numbers (an m.c.m. asked for
// always stands within the program's range).
std::int64_t GroupAnswer(const Exercise& e);

}  // namespace learn
