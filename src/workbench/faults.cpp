// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/faults.h"

#include "util/notices.h"

namespace workbench {

// Turns the calculator's faults into notices, one for each in list order, for a given list or
// straight from a syntax check.
void ShowFaults(const std::vector<calc::Fault>& faults) {
    for (const calc::Fault& f : faults) util::ShowNotice(f.caption, f.text);
}

bool CheckExpression(const std::string& expression) {
    std::vector<calc::Fault> faults;
    // The answer is the check's own result, not whether the list is empty.
    const bool ok = calc::CheckSyntax(expression, faults);
    ShowFaults(faults);
    return ok;
}

}  // namespace workbench
