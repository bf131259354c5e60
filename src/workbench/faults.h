// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's faults shown to the user: the check and the evaluation report them, in
// order, and the operation panel shows them with these, as notices.
#pragma once

#include <string>
#include <vector>

#include "calc/check.h"

namespace workbench {

// Shows each fault as a notice, in order.
void ShowFaults(const std::vector<calc::Fault>& faults);

// The syntax check; its fault, if any, is shown.
bool CheckExpression(const std::string& expression);

}  // namespace workbench
