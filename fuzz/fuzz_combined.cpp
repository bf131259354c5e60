// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an operation typed in the Procedimiento or the operation panel: read as school
// and as the calculator read it, worked both ways and written. Never a crash, a throw or a hang;
// what is read is worked to a number or to a fault, every line reads again with the same value,
// and what cannot be read or worked never shows a line "= …".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "learn/combined.h"
#include "learn/maths/expression.h"
#include "learn/school/expressions.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void Work(const learn::expr::NodePtr& tree, bool one_per_line) {
    namespace expr = learn::expr;
    const expr::Evaluated value = expr::Evaluate(tree);
    const expr::Working w = expr::WorkOut(tree, one_per_line);
    Check(!w.lines.empty());
    if (w.fault) {
        Check(w.lines.back().tree->kind != expr::Kind::Number || w.fault->why == expr::Fault::Why::TooLongLine);
        return;
    }
    Check(value.value.has_value());
    Check(w.lines.back().tree->kind == expr::Kind::Number && w.lines.back().tree->value == *value.value);
    for (const expr::Line& line : w.lines) {
        const learn::ExpressionRead again = learn::ReadExpression(learn::ExpressionText(line.tree));
        Check(!again.stop && expr::Evaluate(again.tree).value == value.value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 300) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto notation : {learn::Notation::School, learn::Notation::Calculator}) {
            const learn::ExpressionRead read = learn::ReadExpression(text, notation);
            Check(!read.tree != !read.stop);
            if (!read.tree) continue;
            Work(read.tree, false);
            Work(read.tree, true);
        }
        for (const bool one : {false, true}) {
            const std::string worked = learn::PlainText(learn::CombinedSection(text, one));
            const bool read = !learn::ReadExpression(text).stop;
            Check(read || worked.find("\n  = ") == std::string::npos);
            learn::PlainText(learn::NumberLineSection(text, one));
        }
        learn::PlainText(learn::CalculatorNote(text, "0"));
    } catch (...) {
        __builtin_trap();
    }
    return 0;
}
