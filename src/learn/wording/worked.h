// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worked solutions of the kinds of exercise that the "Procedimiento" has no section for:
// whether a number is prime, the divisors of a number, and a word problem (why it asks for the
// m.c.d. or the m.c.m., then their working).
#pragma once

#include <cstdint>
#include <vector>

#include "learn/document.h"
#include "learn/wording/problems.h"

namespace learn {

Document PrimalitySolution(std::int32_t n);  // n >= 2
Document DivisorsSolution(std::int32_t n);   // n >= 1
// The numbers' m.c.d. and m.c.m. worked out under a heading that names them.
Document GroupSolution(const std::vector<std::int32_t>& numbers);
Document ProblemSolution(const Story& story, const std::vector<std::int32_t>& numbers);

}  // namespace learn
