// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax check of an arithmetic expression before it is evaluated. The calculator shows
// nothing: it returns its faults, worded as the user must see them, and the window shows them.
#pragma once

#include <string>
#include <vector>

namespace calc {

// One notice: its caption and its text.
struct Fault {
    std::string caption;
    std::string text;
    bool operator==(const Fault&) const = default;
};

// True when the expression is fit to evaluate. At the first fault found it appends one fault
// that names it and points at its place, and answers false. An empty or blank text answers
// false without a fault.
bool CheckSyntax(const std::string& expression, std::vector<Fault>& faults);

}  // namespace calc
