// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working of an exercise one step at a time, for the "Pista" button: each step is one line a
// pupil would write (a row of the ladder, a division of the change of base, a line of Euclid, a
// factorisation, a division that tries a prime, a pair of divisors). The steps lead to the answer
// but never state it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "learn/wording/problems.h"

namespace learn {

std::vector<std::string> FactoriseSteps(std::int32_t n);                      // n >= 2
std::vector<std::string> GcdSteps(const std::vector<std::int32_t>& numbers);  // numbers >= 1
std::vector<std::string> LcmSteps(const std::vector<std::int32_t>& numbers);  // numbers >= 1
std::vector<std::string> ToBaseSteps(std::int32_t n, int base);               // n >= 0, base 2..16
std::vector<std::string> FromBaseSteps(std::int32_t n, int base);             // the digits of n in the base
std::vector<std::string> IsPrimeSteps(std::int32_t n);                        // n >= 2
std::vector<std::string> DivisorSteps(std::int32_t n);                        // n >= 1
std::vector<std::string> OrderSteps(const std::vector<std::int64_t>& numbers);
// A word problem with integers: which amounts carry "−" in its words, never its operation.
std::vector<std::string> SignedProblemSteps(const SignedStory& story);

}  // namespace learn
