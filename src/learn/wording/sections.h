// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sections of the working as short functions from a working object (learn/maths) to words,
// one explanation per subject; the Procedimiento, the worked solutions of the exercises and the
// sheets' keys all take theirs from here. The public section functions of learn/procedure.h
// work out the object and call these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "learn/document.h"
#include "learn/maths/bases.h"
#include "learn/maths/factors.h"
#include "learn/maths/groups.h"
#include "learn/school/expressions.h"
#include "learn/working.h"

namespace learn {

// A section's title: a heading of its own, or the subheading of a part of a larger section.
struct Title {
    std::string text;
    bool part = false;
};

// How much a section tells: briefly, as the Procedimiento beside the main window does, or
// worked through, as the solution of an exercise.
enum class Detail { Brief, Worked };

// The factorisation: the ladder with the reason each prime divides, and the product.
Document FactorisationWorking(const FactorWork& f);
// Whether n is prime: the primes up to √n tried. Brief: the sentence that a prime is one (n > 3);
// worked: every division in a table, then the answer.
Document PrimalityWorking(std::int32_t n, Detail detail);
// The divisors in pairs whose product is n, counted from the exponents. Brief: the count, the set
// and the pairs in a sentence; worked: the pairs found one by one from 1 to √n, the set, the count.
Document DivisorsWorking(const DivisorWork& w, Detail detail);
// The successive divisions of a change of base, the digits read from them, and the check back.
Document BaseWorking(const BaseWork& w, const Title& title);
// Digits of a base read as the sum of digit × power: "2·3² + 2·3¹ + 1·3⁰ = 18 + 6 + 1 = 25".
std::string PowerSumText(const BaseWork& w);
// A number of another base written in base 10: each digit times its power, added.
Document FromBaseWorking(const BaseWork& w);
Document BitGroupsWorking(std::int32_t n, const std::vector<int>& bases, bool part);
// The m.c.d. and the m.c.m. from the table of prime exponents.
Document ExponentsWorking(const GroupWork& w);
// The simultaneous ladder (numbers >= 1).
Document SimultaneousWorking(const GroupWork& w);
// Euclid's algorithm, and the m.c.m. carried from the m.c.d.
Document EuclidWorking(const EuclidWork& w);
// The factor tree (n >= 0).
Document TreeWorking(const FactorWork& f);
// The m.c.d. and m.c.m. by the exponents and by Euclid, as an exercise's solution.
Document GroupSolution(const std::vector<std::int32_t>& numbers);

// Combined operations under a heading of the caller's (the operation panel's has its own).
Document CombinedWorking(std::string_view expression, bool one_per_line, const std::string& heading);
// Integers put in order: the rule, the number line (when they are between −20 and 20), the key.
Document OrderSolution(const std::vector<std::int64_t>& numbers);
// The working one line at a time, as "Pista" gives it: each line but the last with its reason,
// then what is left to do, never the value.
std::vector<std::string> CombinedSteps(std::string_view expression);
// Why an expression has no whole value; why one could not be read and where: a sentence each.
std::string FaultText(const expr::Fault& fault);
std::string StopText(const ExpressionStop& stop);

}  // namespace learn
