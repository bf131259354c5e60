// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluation of arithmetic expressions (recursive descent over doubles), the replacement of the
// series' letters, and bitwise expressions.
//
//   sum     = [ "-" ] term { ("+" | "-") term }
//   term    = power { ("*" | "/") power }
//   power   = primary { "^" primary }          left to right: 2^3^2 is 64
//   primary = "(" sum [ ")" [ "!" ] ] | "-" sum | number [ "!" ]
//   number  = digits, "." and upper-case "E"; blanks between them are skipped
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/check.h"

namespace calc {

// The value of the expression that starts at the first non-blank character; whatever follows
// it is ignored. A division by zero, an impossible factorial and a fractional power of a
// negative base append a fault and the reading goes on as described in eval.cpp. Throws
// util::FloatError for results beyond the double range and invalid conversions; the faults
// met before stay appended.
double Evaluate(const std::string& expression, std::vector<Fault>& faults);
// The same, stopping with util::Cancelled soon after `cancel` becomes true.
double Evaluate(const std::string& expression, std::vector<Fault>& faults, const std::atomic<bool>* cancel);

// The expression with every occurrence of the letter (either case) replaced by the number's
// text; a negative number goes in parentheses.
std::string SubstituteLetter(char letter, const std::string& number, const std::string& expression);

// Integers joined by "&" and "|"; "&" is split first, so it binds more loosely than "|".
// Each part goes through the integer conversion (throws util::ConversionError).
std::int32_t EvaluateBitwise(const std::string& text);

}  // namespace calc
