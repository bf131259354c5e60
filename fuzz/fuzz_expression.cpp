// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through the syntax check and the evaluator: no crash, no hang, and the only errors
// are the floating-point faults.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/check.h"
#include "calc/eval.h"
#include "util/errors.h"
#include "util/notices.h"

namespace {
class CountingSink final : public util::NoticeSink {
public:
    void ShowNotice(const std::string&, const std::string& text) override { bytes += text.size(); }
    int AskYesNo(const std::string&, const std::string&, std::uint16_t) override { __builtin_trap(); }
    void ShowInformation(const std::string&) override { __builtin_trap(); }
    void ReportError(const std::string&) override { __builtin_trap(); }
    std::size_t bytes = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CountingSink sink;
    util::SetNoticeSink(&sink);
    const std::string text(reinterpret_cast<const char*>(data), size);
    calc::CheckExpression(text);
    try {
        calc::EvaluateExpression(text);
    } catch (const util::FloatError&) {
    }
    return 0;
}
