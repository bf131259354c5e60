// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the exercises of each kind are drawn from a plan (a level's own numbers, or a range), and
// why a plan cannot give one. Each draw is quick for any plan.
#pragma once

#include <optional>
#include <string>

#include "learn/exercises.h"

namespace learn::draw {

// The plan's range kept to 0..2147483647 and put in order; a level of 1 to 3 or none (0); 2, 3
// or 0 numbers a group.
Plan Cleaned(const Plan& plan);

std::optional<Exercise> Factorise(const Plan& p, Draws& draws);
std::optional<Exercise> Group(const Plan& p, Draws& draws, bool lcm);  // an m.c.d. or an m.c.m.
std::optional<Exercise> Base(const Plan& p, Draws& draws);             // a number and a base
std::optional<Exercise> IsPrime(const Plan& p, Draws& draws);
std::optional<Exercise> Divisors(const Plan& p, Draws& draws);
std::optional<Exercise> Problem(const Plan& p, Draws& draws);
std::optional<Exercise> Binary(const Plan& p, Draws& draws);

// Empty when the (cleaned) plan can give an exercise of the kind; otherwise why not.
std::string UnfitFactorise(const Plan& p);
std::string UnfitGroup(const Plan& p, bool lcm);
std::string UnfitIsPrime(const Plan& p);
std::string UnfitDivisors(const Plan& p);
std::string UnfitProblem(const Plan& p);

}  // namespace learn::draw
