// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through the syntax check and the evaluator: no crash, no hang, the check reports at
// most one fault, the calculator shows nothing itself, and the only errors are the
// floating-point faults.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/check.h"
#include "calc/eval.h"
#include "util/errors.h"
#include "util/notices.h"

namespace {
class TrappingSink final : public util::NoticeSink {
public:
    void ShowNotice(const std::string&, const std::string&) override { __builtin_trap(); }
    int AskYesNo(const std::string&, const std::string&, std::uint16_t) override { __builtin_trap(); }
    void ShowInformation(const std::string&) override { __builtin_trap(); }
    void ReportError(const std::string&) override { __builtin_trap(); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TrappingSink sink;
    util::SetNoticeSink(&sink);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<calc::Fault> faults;
    const bool well_formed = calc::CheckSyntax(text, faults);
    if (faults.size() > 1 || (well_formed && !faults.empty())) __builtin_trap();
    try {
        calc::Evaluate(text, faults);
    } catch (const util::FloatError&) {}
    return 0;
}
