// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax check of an arithmetic expression before it is evaluated.
#pragma once

#include <string>

namespace calc {

// True when the expression is fit to evaluate. At the first fault found it shows one notice
// that names the fault and points at its place, and answers false. An empty or blank text
// answers false without a notice.
bool CheckExpression(const std::string& expression);

}  // namespace calc
