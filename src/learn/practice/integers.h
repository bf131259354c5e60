// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the practice room knows of the exercises with integers: how each is drawn (by level, or
// in a range that may go below 0) and how a word problem's answer is checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "learn/exercises.h"
#include "learn/wording/problems.h"

namespace learn {

// A word problem with integers: the answer `right`; `sign_slips`, the values reached with one
// amount given the wrong sign; `with_year_zero`, a date counted as if there were a year 0.
// `rule`: the story's sentence of which amounts carry "−". The answer may be its working
// ("4 − 11 = −7"): its last part is read.
Verdict CheckSignedProblem(std::int64_t right, const std::vector<std::int64_t>& sign_slips,
                           std::optional<std::int64_t> with_year_zero, const std::string& rule,
                           std::string_view answer);

const SignedStory& SignedStoryOf(const Exercise& e);
// A word problem's value (a date with no year 0), the values with one sign slipped, and the date
// counted with a year 0 (nothing when it is not a date across the start of the era).
std::int64_t SignedProblemValue(const Exercise& e);
std::vector<std::int64_t> SignSlips(const Exercise& e);
std::optional<std::int64_t> WithYearZero(const Exercise& e);

namespace draw {

// The range kept to −2147483647..2147483647 and put in order, for the kinds with integers.
Plan CleanedSigned(const Plan& plan);

std::optional<Exercise> Sums(const Plan& p, Draws& draws);
std::optional<Exercise> Brackets(const Plan& p, Draws& draws);
std::optional<Exercise> Products(const Plan& p, Draws& draws);
std::optional<Exercise> Order(const Plan& p, Draws& draws);
std::optional<Exercise> Absolute(const Plan& p, Draws& draws);
std::optional<Exercise> SignedPowers(const Plan& p, Draws& draws);
std::optional<Exercise> Combined(const Plan& p, Draws& draws);
std::optional<Exercise> SignedProblem(const Plan& p, Draws& draws);
std::string UnfitSigned(const Plan& p);

}  // namespace draw

}  // namespace learn
